// Marks the one object on which every sound is posted, and which hears them all.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class GlobalAudioEmitter : public Component {
 public:
  static inline Ref<Object> current;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace lumora
