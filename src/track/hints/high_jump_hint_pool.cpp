/*
 * Hands out jump hints and takes them back one at a time, by road segment or all at once. Hints
 * move between the active and inactive lists through the shared pool helpers, and Spawn stamps
 * each with the segment index that DespawnByIndex later matches. Awake limits the prewarm count,
 * so it must run before Init uses it.
 */
#include "track/hints/high_jump_hint_pool.h"

#include "track/hints/high_jump_hint_model.h"
#include "track/pool_lists.h"

namespace lumora {

LUMORA_COMPONENT(HighJumpHintPool);

void HighJumpHintPool::Describe(Fields& f) {
  f("prewarmNum", prewarmNum)("maxPoolCapacity", maxPoolCapacity);
  f("_highJumpHintModel", _highJumpHintModel);
}

void HighJumpHintPool::Awake() {
  _this = this;
  prewarmNum = pool::LimitPrewarm(prewarmNum, maxPoolCapacity);
}

void HighJumpHintPool::Init() {
  pool::Prewarm(inactiveJumpHintModels, _highJumpHintModel, prewarmNum, object());
}

Ref<HighJumpHintModel> HighJumpHintPool::Spawn(Vec3 position, Quat rotation, float width,
                                               int segmentIndex) {
  const Ref<HighJumpHintModel> hint =
      pool::Take(activeJumpHintModels, inactiveJumpHintModels, _highJumpHintModel, object());
  hint->Config(position, rotation, width, segmentIndex);
  return hint;
}

void HighJumpHintPool::Despwawn(Ref<HighJumpHintModel> jumpObject) {
  pool::Return(activeJumpHintModels, inactiveJumpHintModels, jumpObject, maxPoolCapacity);
}

void HighJumpHintPool::DespawnByIndex(int segmentIndex) {
  const auto onRoad = [&](auto& hint) { return hint._currentIndexSegment == segmentIndex; };
  // Despwawn works on the active list, so the loop runs over what Placed picked out and not over
  // the list itself.
  for (const auto& hint : pool::Placed(activeJumpHintModels, onRoad)) Despwawn(hint);
}

void HighJumpHintPool::ResetPool() {
  for (const auto& hint : pool::Placed(activeJumpHintModels)) Despwawn(hint);
}

float HighJumpHintPool::GetFirstHint() const {
  return activeJumpHintModels.empty() ? 0 : activeJumpHintModels[0]->object()->localPosition().z;
}

}  // namespace lumora
