/*
 * Makes an obstacle's model inside its placeholder and keeps it for reuse. InitPrefab copies
 * ModelGen once, then on each call reseats the copy and sets its collider. SetCheckCollier
 * switches that collider later, and DestroyPrefab forgets both so that the next InitPrefab starts
 * anew.
 */
#include "track/roads/obstacle_gen_model.h"

#include "engine/physics/collider.h"
#include "engine/render/lod_group.h"
#include "services/quality/quality_manager.h"
#include "track/roads/placeholder.h"

namespace lumora {
namespace {

// The shares of the screen's height down to which the two remaining levels are shown.
constexpr float kHighQualityHeights[] = {0.4f, 0};
// Here the finer level shows only when the model fills 99% of the height, and below 4% nothing is
// drawn.
constexpr float kLowQualityHeights[] = {0.99f, 0.04f};
constexpr int kFadeMode = 2;

}  // namespace

LUMORA_COMPONENT(ObstacleGenModel);

void ObstacleGenModel::Describe(Fields& f) {
  f("ModelGen", ModelGen)("IsUseColider", IsUseColider);
}

Ref<Object> ObstacleGenModel::InitPrefab(bool isCheckCollider) {
  if (!ModelGen) return objectGen;
  if (!objectGen) Guarded([this] { objectGen = Instantiate(ModelGen, object()); });
  if (!objectGen) {
    log::Error("objectGen is null {}", ModelGen->name);
    return {};
  }
  ReduceDetail();
  SeatInPlaceholder(*objectGen);
  // Only direct children take the placeholder's layer; deeper ones keep their own.
  for (Object* child : objectGen->children()) child->SetLayer(object()->layer());

  if (!meshcolider) meshcolider = objectGen->GetInChildren<Collider>();
  if (meshcolider) {
    meshcolider->object()->SetLocalScale(Vec3{1});
    meshcolider->object()->SetLocalRotation(Quat());
    meshcolider->SetEnabled(IsUseColider && isCheckCollider);
  }
  return objectGen;
}

// An obstacle rushes past, so its finest level of detail is never worth drawing.
void ObstacleGenModel::ReduceDetail() {
  const Ref<LodGroup> group = objectGen->Get<LodGroup>();
  if (!group) return;
  group->fadeMode = kFadeMode;
  const std::vector<LodGroup::Level>& levels = group->levels();
  // This also stops a reused model from being reduced twice: three levels become two, and the next
  // call returns here.
  if (levels.size() < 3) return;
  const float* heights =
      QualityManager::Instance().IsHighQuality() ? kHighQualityHeights : kLowQualityHeights;
  group->SetLevels({{heights[0], levels[1].renderers}, {heights[1], levels[2].renderers}});
}

void ObstacleGenModel::SetCheckCollier(bool isUse) {
  // Does nothing until InitPrefab has found a collider, or when the placeholder is set to go
  // without one.
  if (meshcolider && IsUseColider) meshcolider->SetEnabled(isUse);
}

void ObstacleGenModel::DestroyPrefab() {
  EmptyPlaceholder(objectGen);
  meshcolider = nullptr;
}

}  // namespace lumora
