// The boss of a boss road.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

// TODO(later): its entry, attack and death.
class BossController : public Behaviour {};

}  // namespace lumora
