// Decor that shows only while the player has the butterfly guide on.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ThemeObject : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void ReloadTheme();

 private:
  void OnStart() override { ReloadTheme(); }

  bool isNewButterFly = false;
};

}  // namespace lumora
