// Deals the day's three quests: fixed sets on the first three days of play, then random ones.
// Deeds count towards them through AdvanceDailyQuests.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/save/progress_records.h"

namespace lumora {

class DailyTaskManager : public Singleton<DailyTaskManager> {
 public:
  static constexpr int kFixedDays = 3;

  // The quest's text, with its target filled in.
  static std::string Describe(const SaveGame::QuestNew& quest);
  // Local calendar days since the first refresh, played or not.
  static int DaysSinceFirstRefresh();

  // Replaces the quests if they are not today's. Call it before showing them.
  void RefrshQuest();
  void CheckDialyTaskValue();
  // Days count from 1.
  void SetFixedTaskValue(int dayIndex);
  // Three different rows below `limit`.
  void SetRandomTaskValue(int limit);
  // Swaps one slot for a row that has not come up today.
  void ChangeTask(int index);
  bool isOpenAD() const { return !isDisableAllAD; }

  // Quests can be swapped for a video only until the refresh after the one that drew them.
  bool isDisableAllAD = true;

 private:
  void FillPool(int rows);
  int DrawRow();

  std::vector<int> taskList;  // The rows still to be drawn.
};

}  // namespace lumora
