// Marks the one object that stands for the game's sound, and keeps it across scenes. No sound has a
// place in space, so this object is every event's emitter and its listener alike.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class GlobalAudioEmitter : public Component {
 public:
  static inline Ref<Object> current;

 private:
  void Awake() override;
};

}  // namespace lumora
