// Lets its object outlive the scene that it was made in.
#include "engine/scene/scene.h"

namespace lumora {

class DontDestroyObject : public Component {
  void Awake() override { KeepAlive(object()); }
};

LUMORA_COMPONENT(DontDestroyObject);

}  // namespace lumora
