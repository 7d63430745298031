// Fixed pools of particle bursts: the dust of footsteps, and the wake of one character.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ParticleSystem;

class ParticleBurst : public Behaviour {
 public:
  void Describe(Fields& f) override;
  // Shows it there for one round of its particles, starting afresh if it is showing.
  void Init(Vec3 position);

 private:
  // The routine runs on the pool, since it outlives the burst's own activity.
  virtual Ref<Behaviour> pool() const = 0;
  Routine Show();

  Ref<ParticleSystem> _partical;
  RoutineHandle _currrentCoroutine;
};

// Its first child is its first burst.
class ParticleBurstPool : public Behaviour {
 public:
  static constexpr int Cached = 20;

  void Describe(Fields& f) override { f("_model", _model); }
  // Does nothing while every burst is showing.
  void AddPartical(Vec3 position);
  void Respawn();

 private:
  void OnStart() override;

  Ref<ParticleBurst> _model;
  std::vector<Ref<ParticleBurst>> _listPartical;
};

class ParticalFollowChar14 : public ParticleBurstPool {
 public:
  static inline Ref<ParticalFollowChar14> _this;

 private:
  void Awake() override { _this = this; }
};

class ParticalFootManager : public ParticleBurstPool {
 public:
  static inline Ref<ParticalFootManager> _this;

 private:
  void Awake() override { _this = this; }
};

class ParticalFollow : public ParticleBurst {
  Ref<Behaviour> pool() const override { return ParticalFollowChar14::_this; }
};

class ParticalFoot : public ParticleBurst {
  Ref<Behaviour> pool() const override { return ParticalFootManager::_this; }
};

}  // namespace lumora
