// What the save holds about the rebuilding of the realms and the work in their buildings.
#pragma once

#include <array>
#include <vector>

#include "data/save/save_game.h"
#include "engine/base/date_time.h"

namespace lumora {

struct SaveGame::CultivateBuildProgressInfo {
  static constexpr int kSteps = 8;
  // The steps that each finish a building.
  static constexpr std::array kFinishingSteps{1, 5, 7};
  // The values of `unlockedAll`.
  static constexpr int kUnfinished = 0, kAllBuilt = 1, kLit = 2;

  void UnlockIndex(int index);
  void Members(JsonMembers& m);

  std::vector<bool> unlockProgress;  // One flag for each build step.
  bool cleanFinished = false;
  int unlockedAll = kUnfinished;
};

struct SaveGame::CultivateWorkingInfo {
  // The values of `status`.
  static constexpr int kIdle = 0, kWorking = 1, kFinished = 2;

  // The videos that finish a job at once have a daily limit.
  bool CanWatchAd(int maxCount) const;
  void WatchAd();
  void Members(JsonMembers& m);

  int level = -1;  // -1: not built.
  int status = kIdle;
  DateTime endTime;  // UTC.
  int characterId = 0;
  int adCount = 0;
  DateTime lastAdTime;
};

struct SaveGame::Cultivate {
  void Members(JsonMembers& m);

  std::vector<CultivateBuildProgressInfo> progressInfoList;  // In ConfigConst::ThemeOrder.
  std::vector<CultivateWorkingInfo> workingInfoList;         // Two for each realm.
};

}  // namespace lumora
