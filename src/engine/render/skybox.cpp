#include "engine/render/skybox.h"

namespace lumora {

LUMORA_COMPONENT(Skybox);

}  // namespace lumora
