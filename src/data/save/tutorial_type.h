// The steps of the tutorial. The numbers are in save files and analytics events: never change them.
#pragma once

namespace lumora {

enum class TUTORIAL_TYPE {
  MoveRight = 0,
  MoveLeft = 1,
  Jump = 2,
  FlyMove = 3,
  Sensitivity = 4,
  TutorialLevelComplete = 5,
  GetBigCoin = 6,
  UseInvincible = 7,
  UseTimeShift = 8,
  BuildGuide = 9,
  BuildFirstTemple = 10,
  FirstPray = 11,
  FirstChooseEmploy = 12,
  FirstEmploy = 13,
  FirstBuildBigTemple = 14,
  FirstQuickFinish = 15,
  FirstCollectReward = 16,
  FirstGetReward = 17,
  FirstUpgrade = 18,
  FirstShowEndless = 19,
  FirstEnterJungle = 20,
  ThemeChangeInfo = 21,
  GiveCoin = 22,
  Clean = 23,
  LevelBase = 24,
  TempleInfo = 25,
  GetOut = 26,
  FirstBuildGate = 27,
  BossInsBegin = 28,
  BossInsEnd = 29,
  BackLevelWindow = 30,
  BackMenu = 31,
};

}  // namespace lumora
