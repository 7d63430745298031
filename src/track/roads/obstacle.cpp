/*
 * Registers both marks and describes the direction and strength that GetForce multiplies, the
 * direction's length being ignored.
 */
#include "track/roads/obstacle.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(Obstacle);
LUMORA_COMPONENT(JumpObstacle);

void JumpObstacle::Describe(Fields& f) {
  f("_pointForce", _pointForce)("_forceSpeed", _forceSpeed);
}

}  // namespace lumora
