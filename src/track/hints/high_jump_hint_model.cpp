/*
 * Places a hint for a road segment, stretching it along x only, and shows it last, once its
 * transform is set.
 */
#include "track/hints/high_jump_hint_model.h"

namespace lumora {

LUMORA_COMPONENT(HighJumpHintModel);

void HighJumpHintModel::Config(Vec3 position, Quat rotation, float width, int indexSegment) {
  _currentIndexSegment = indexSegment;
  object()->SetPosition(position);
  object()->SetRotation(rotation);
  object()->SetLocalScale({width, 1, 1});
  object()->SetActive(true);
}

}  // namespace lumora
