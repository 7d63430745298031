// A sound cue that belongs to an object, for content to choose.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lumora {

class SoundSource : public Component {
 public:
  void Describe(Fields& f) override;
  // Silent while the player's sound switch is off.
  void Play() const;

 private:
  std::string cue_;
};

}  // namespace lumora
