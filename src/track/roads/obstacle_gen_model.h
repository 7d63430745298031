// A placeholder for one obstacle.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ObstacleGenModel : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<Object> InitPrefab(bool isCheckCollider);
  void SetCheckCollier(bool isUse);
  void DestroyPrefab();

  Ref<Object> ModelGen;
  // When false, the collider stays off whatever the callers ask.
  bool IsUseColider = true;
  Ref<Object> objectGen;

 private:
  void ReduceDetail();

  // Found in the made model by InitPrefab; null when it has none.
  Ref<Collider> meshcolider;
};

}  // namespace lumora
