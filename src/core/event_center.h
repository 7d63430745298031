// The game's event bus. An event carries nothing: listeners read the state they need again.
#pragma once

#include "engine/base/signal.h"

namespace lumora {

enum class EventTypes {
  NotifyDancer,
  NotifyFreeGift,
  CoinChange,
  StarChange,
  CoinMulti,
  StarMulti,
  ScoreMulti,
  HighScore,
  LevelBaseBackBt,
  LevelDistanceMax,
  LevelDistance,
  CoinMagnet,
  TimeShift,
  Invincible,
  CoinMagnetItemNum,
  TimeShiftItemNum,
  InvincibleItemNum,
  BigCoinStateChange,
  BossHPChange,
  EndlessScoreChange,
  EndlessComboChange,
  RelicUnlockValueChange,
  RelicUnlock,
  EndlessGetBox,
  TrickShotComplete,
  GameModeChange,
  EndlessCurrentCoinChange,
  CultivateThemeChange,
  TutorialShowInvincible,
  TutorialShowTimeShift,
  THUpdateRoadIndex,
  THEnd,
  LabourChange,
  NewCharacter,
  DancerOpen,
  LuckyCoin,
  CharacterItemUpgrade,
  Clean,
  LevelBase,
  PlayingGame,
  ControlChange,
  ReawrdDayChange,
  StartHitBoss,
  HitBossEnd,
  HitBossCameraMoveOver,
  OpenEndless,
  BossSuperHit,
  SuperHitStartByTrigger,
  MoveRight,
  MoveLeft,
  MoveLeftBegin,
  MoveRightBegin,
  OpenAnimBegin,
  OpenAnimEnd,
  RealNameVarifiledSuc,
};

class EventCenter {
 public:
  // Registering a method twice calls it twice. A listener ends with its object, if that is Tracked.
  template <class T, class Base, class Result>
  static void Register(EventTypes type, T* object, Result (Base::*method)()) {
    if (object && method) Listeners(type).Add(object, method);
  }
  // A function has no identity of its own: it goes with UnRegisterAll(owner).
  static void Register(EventTypes type, Owner owner, std::function<void()> action);

  // Removes the latest such registration, if there is one.
  template <class T, class Base, class Result>
  static void UnRegister(EventTypes type, T* object, Result (Base::*method)()) {
    Listeners(type).Remove(object, method);
  }
  // Removes the owner's listeners from every key.
  static void UnRegisterAll(Owner owner);

  // Calls the listeners as they stood when the broadcast began, oldest first.
  static void BroadCast(EventTypes type);
  static void Clear();
  // How many listeners a key has, for checks that a screen shown again adds none.
  static size_t ListenerCount(EventTypes type);

  // What a broadcasting setter does, in the order that lets listeners see the new value.
  template <class T>
  static void StoreAndBroadCast(T& field, T value, EventTypes type) {
    field = std::move(value);
    BroadCast(type);
  }

 private:
  static Signal<>& Listeners(EventTypes type);
};

}  // namespace lumora
