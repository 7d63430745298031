// Keeps the course's jump hints.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class HighJumpHintModel;

class HighJumpHintPool : public Behaviour {
 public:
  static inline Ref<HighJumpHintPool> _this;

  void Describe(Fields& f) override;
  void Init();

  Ref<HighJumpHintModel> Spawn(Vec3 position, Quat rotation, float width, int segmentIndex);
  void Despwawn(Ref<HighJumpHintModel> jumpObject);
  void DespawnByIndex(int segmentIndex);
  void ResetPool();
  // The z of the oldest hint that is out, or 0.
  float GetFirstHint() const;

  std::vector<Ref<HighJumpHintModel>> activeJumpHintModels;  // in the order they were placed
  std::vector<Ref<HighJumpHintModel>> inactiveJumpHintModels;

 private:
  void Awake() override;

  int prewarmNum = 16;
  int maxPoolCapacity = 50;
  Ref<HighJumpHintModel> _highJumpHintModel;
};

}  // namespace lumora
