// Scatters copies of a reward's icon and flies them, one for each call, into a counter. Positions
// are in the UI's world space. Copies are never destroyed, so keep an effect to tens of icons.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class UiRect;

class EffectFlyingCoin : public Behaviour {
 public:
  enum class TypeObject {
    _coin,
    _star,
    _slomo,
    _coinMagnet,
    _headstart,
    _doublescore,
    _bigCoin,
    _key,
    _invincible,
    _Sand,
    _Snow,
    _Feather,
    _Leaf,
    _Flame,
    _Mineral,
    _ScoreBuff,
    _EquipmentBuff,
    _LabourBuff,
    _BossDamageBuff,
    _RandomEquipmentBuff,
    _CharacterExper,
    _EndlessEquipment,
  };
  static constexpr int kKindCount = int(TypeObject::_EndlessEquipment) + 1;

  struct ModelDetail {
    enum class State { Waiting, Flying, Arrived };

    Ref<Object> pointer;
    Vec2 basePosition{0};
    Ref<UiRect> target;  // Without one, it flies to the middle of the screen.
    RoutineHandle currentCoroutine;
    State _state = State::Waiting;
  };

  void Describe(Fields& f) override;

  // Each of these two starts a new effect.
  void Init(TypeObject typeObject, int num, Vec2 center, float w, float h);
  void Init(TypeObject typeObject, std::span<const Vec3> listPost);
  void AddMore(TypeObject typeObject, int num, Vec2 center, float w, float h);
  void AddDouble();
  void AddCoin();
  void AddCoin(Vec2 post);

  // Launches the newest icon that waits.
  void AddFlyingCoin();
  int GetNumCoin() const { return listModel.size(); }
  bool IsComplete() const;
  void SetPosOutScreen(int i);
  // Stops every flight where it is.
  void Clear();
  void ClearList();
  Routine PlayAnimator(int index);

  Ref<UiRect> TargetCoin, TargetStar;
  std::vector<ModelDetail> listModel;

 private:
  void AddWaiting(int count);
  Ref<UiRect> Target() const;

  std::array<Ref<Object>, kKindCount> models_;
  TypeObject _typeObject = TypeObject::_coin;
  float _w = 0, _h = 0;
  Vec2 _center{0};
};

}  // namespace lumora
