// Keeps puffs of mist appearing below and ahead of the runner.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class ParticalCloudSmoke;

class ParticalCloudSmokeManager : public Behaviour {
 public:
  static inline Ref<ParticalCloudSmokeManager> _this;

  void Describe(Fields& f) override;
  void ReloadTheme();
  void Respawn();
  void AddPartical(ParticalCloudSmoke& puff);

  Ref<Object> _model;
  int Cached = 20;
  // The box that they appear in, whose top is DeltaY below the runner.
  float Width = 80, Height = 80, Far = 80, DeltaY = 0;

 private:
  void Awake() override { _this = this; }
  void OnStart() override;

  std::vector<Ref<ParticalCloudSmoke>> _listPartical;
};

}  // namespace lumora
