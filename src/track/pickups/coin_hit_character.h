// The little burst on the runner for whatever it collects; at most two in any `timeAddCoin`.
#pragma once

#include <array>

#include "engine/base/date_time.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class CoinHitCharacter : public Behaviour {
 public:
  struct CoinHit {
    Ref<Object> _effect;
    int _index;
  };

  static inline Ref<CoinHitCharacter> Instace;

  void Describe(Fields& f) override;
  void AddHitCoin();

 private:
  void Awake() override { Instace = this; }
  void OnStart() override;
  void RemoveHit(int index);

  Ref<Object> _model;
  std::vector<CoinHit> _listEffect;
  int _currentIndex = 0;
  float timeAddCoin = 0;
  std::array<DateTime, 2> _timeAdd;
};

}  // namespace lumora
