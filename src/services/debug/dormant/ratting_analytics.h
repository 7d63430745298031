// Posts a player's rating to the online form of the setting "ratingFormUrl". The game does not use
// it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class RattingAnalytics : public Behaviour {
 public:
  static inline Ref<RattingAnalytics> instance;

  // Sent once, whatever comes of it.
  void SendRattingAnalytics(const std::string& userId, const std::string& fbID,
                            const std::string& ratting, const std::string& review) const;

  std::string URL;

 private:
  void Awake() override;
};

}  // namespace lumora
