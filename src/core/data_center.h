// The blackboard of the current run, shared by the runner, the track and the screens. Never saved.
// Each setter stores and then broadcasts, so that screens can follow a run without holding it.
#pragma once

#include <array>
#include <string>

#include "core/singleton.h"
#include "data/save/progress_records.h"

namespace lumora {

enum class GAME_MODE { ENDLESS = 1, LEVEL_BASE = 2 };

class DataCenter : public Singleton<DataCenter> {
 public:
  enum class TypePlayEvent { PLAY_FREE, PLAY_STAR };

  struct THCheckPointData {
    bool collected = false;
    float posX = 0;  // On the progress bar.
  };

  GAME_MODE CurrentGameMode() const { return currentGameMode; }
  void SetCurrentGameMode(GAME_MODE value);
  bool IsPlayGame() const { return isPlayGame; }
  void SetIsPlayGame(bool value);
  bool IsInMainMenu() const { return isInMainMenu; }
  void SetIsInMainMenu(bool value);

  // The coin and star multipliers only rise; their resets are the one way down.
  float MultiCoin() const { return multiCoin; }
  void SetMultiCoin(float value);
  void ResetMutilCoin();
  float MultiStar() const { return multiStar; }
  void SetMultiStar(float value);
  void ResetMutilStar();
  float MultiScore() const { return multiScore; }
  void SetMultiScore(float value);
  void ResetMultiScore() { SetMultiScore(1); }

  // Boosts.
  bool IsCoinMagnetOn() const { return isCoinMagnetOn; }
  void SetIsCoinMagnetOn(bool value);
  bool IsTimeShiftOn() const { return isTimeShiftOn; }
  void SetIsTimeShiftOn(bool value);
  bool IsInvincibleOn() const { return isInvincibleOn; }
  void SetIsInvincibleOn(bool value);
  bool IsBoostInGame = false;
  bool IsHeadStartOn = false;
  bool IsDoubleScoreOn = false;

  // Level runs.
  float LevelMaxDistance() const { return levelMaxDistance; }
  void SetLevelMaxDistance(float value);
  float LevelDistance() const { return levelDistance; }
  void SetLevelDistance(float value);
  float BossHp() const { return bossHp; }
  void SetBossHp(float value);
  SaveGame::RateStarLevel CurrentStarData;
  float ReliveDistance = 0;  // How much of the level was behind when a revive rebuilt the course.

  // Endless runs.
  double CurrentEndlessScore() const { return currentEndlessScore; }
  void SetCurrentEndlessScore(double value);
  int CurrentComboNumEndless() const { return currentComboNumEndless; }
  void SetCurrentComboNumEndless(int value);
  double EndlessCurrentCoin() const { return endlessCurrentCoin; }
  void SetEndlessCurrentCoin(double value);
  // These two broadcast only when set true.
  bool EndlessHasUnlockRelic() const { return endlessHasUnlockRelic; }
  void SetEndlessHasUnlockRelic(bool value);
  bool EndlessHasGetBox() const { return endlessHasGetBox; }
  void SetEndlessHasGetBox(bool value);
  const std::string& TrickShotString() const { return trickShotString; }
  void SetTrickShotString(std::string value);
  std::string TrickShotImage;
  std::array<int, 6> ArrayCurrentEndlessItem{};  // Sand, snow, feather, leaf, flame, mineral.

  // Treasure hunts.
  int THRoadIndex() const { return thRoadIndex; }
  void SetTHRoadIndex(int value);
  TypePlayEvent typePlayEvent = TypePlayEvent::PLAY_FREE;
  std::array<THCheckPointData, 7> _ArrayCheckPointData{};

  // Deaths and revives.
  bool IsEnableSkipRoad = false;
  int MissPlatformDeadTime = 0;
  int HitObstacleDeadTime = 0;
  int LastDieLevelSegement = -1;
  int SameLevelSegementTime = 0;
  int levelAssistanceTime = 0;
  int ReliveTimes = 0;

  // Window animations; here so that the developer options can tune them.
  float inSeconds = 0.3f;
  float outSeconds = 0.3f;
  float BeginScaleNum = 0.8f;
  float EndScaleNum = 0;
  float BeginAlpha = 0;
  float EndAlpha = 0;
  float SlidOffset = 200;
  float SlidInSec = 0.3f;
  float BeginSlidAlpha = 0;

 private:
  GAME_MODE currentGameMode = GAME_MODE::ENDLESS;
  bool isPlayGame = false;
  bool isInMainMenu = false;
  float multiCoin = 1;
  float multiStar = 1;
  float multiScore = 1;
  bool isCoinMagnetOn = false;
  bool isTimeShiftOn = false;
  bool isInvincibleOn = false;
  float levelMaxDistance = 0;
  float levelDistance = 0;
  float bossHp = 0;
  double currentEndlessScore = 0;
  int currentComboNumEndless = 0;
  double endlessCurrentCoin = 0;
  bool endlessHasUnlockRelic = false;
  bool endlessHasGetBox = false;
  std::string trickShotString;
  int thRoadIndex = -1;
};

}  // namespace lumora
