// Starts the game's sound: loads the banks and sets the music playing for good.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class AudioInit : public Component {
 public:
  void Init();
};

}  // namespace lumora
