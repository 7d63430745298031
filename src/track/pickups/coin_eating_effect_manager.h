// A stock of particle bursts for the coin counter.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ParticleSystem;

class CoinEatingEffectManager : public Behaviour {
 public:
  struct ModelDetail {
    Ref<Object> Parent;
    std::vector<Ref<ParticleSystem>> listPartical;
    RoutineHandle currentCoroutine;
  };

  static inline Ref<CoinEatingEffectManager> _this;

  void Describe(Fields& f) override;
  // Hides every burst.
  void Respawn();
  // Shows one burst, unless all are showing.
  void AddPartical();

 private:
  void Awake() override { _this = this; }
  void OnStart() override;

  int Cached = 30;
  Ref<Object> Model;
  std::vector<ModelDetail> listModel;
};

}  // namespace lumora
