/*
 * Keeps the saved quests in step with the calendar. RefrshQuest compares today's local date with
 * two saved dates, then either leaves the quests alone or resets them to other rows of the design
 * sheet. Early days take their rows from a table; later days and single swaps draw from taskList,
 * which loses each row it hands out.
 */
#include "meta/quests/daily_task_manager.h"

#include <numeric>

#include "core/net_time.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"

namespace lumora {
namespace {

using Quest = SaveGame::QuestNew;

constexpr int kFixedRows[DailyTaskManager::kFixedDays][Quest::kPerDay] = {
    {0, 3, 6}, {1, 7, 9}, {3, 6, 10}};
constexpr int kRerollRows = 35;

const auto& QuestSheet() { return GameDesign::Instance()._FileLumoran_Quest_new._SheetQuest; }
DateTime Today() { return NetTime::NowCurrentTimeZone().Date(); }

}  // namespace

std::string DailyTaskManager::Describe(const Quest& quest) {
  const design::QuestRow& row = QuestSheet()[quest._indexInList];
  std::string text;
  // Each 'x' in the row's text gives way to the target: "Win x games" with a value of 5 reads "Win
  // 5 games".
  for (const char c : row.des) text += c == 'x' ? std::to_string(row.value) : std::string(1, c);
  return text;
}

int DailyTaskManager::DaysSinceFirstRefresh() {
  // Whole dates are subtracted, so a start late one evening counts as one day by the next morning.
  return (Today() - Player().DailyTaskFirstStartTime.Date()).days();
}

void DailyTaskManager::RefrshQuest() {
  auto& player = Player();
  CheckDialyTaskValue();
  isDisableAllAD = true;
  // The epoch's year marks a start date that was never set. Both dates become today, so the test
  // below returns with leap at 0.
  if (player.DailyTaskFirstStartTime.year() == DateTime::UnixEpoch().year()) {
    player.CurrentDailyTaskTime = player.DailyTaskFirstStartTime = Today();
    SetFixedTaskValue(1);
  }
  const int leap = DaysSinceFirstRefresh();
  log::Info("day is {}", leap);
  // Also leaves the quests alone when the clock has gone back to or before the last deal.
  if (leap < 1 || Today() <= player.CurrentDailyTaskTime.Date()) return;

  if (leap < kFixedDays) {
    // A leap of 1 is the second day and takes set 2; a leap of 3 is the first to draw at random.
    SetFixedTaskValue(leap + 1);
  } else {
    isDisableAllAD = false;
    SetRandomTaskValue(QuestSheet().totalData - 1);
  }
  player.CurrentDailyTaskTime = Today();
}

void DailyTaskManager::CheckDialyTaskValue() {
  // Quests already there keep their values. The slots are read with at(), which throws if one is
  // absent.
  auto& quests = Player()._questNew;
  while (quests.size() < Quest::kPerDay) quests.emplace_back().InitValue();
}

void DailyTaskManager::SetFixedTaskValue(int dayIndex) {
  if (dayIndex < 1 || dayIndex > kFixedDays) return;
  for (int slot = 0; slot < Quest::kPerDay; ++slot) {
    Player()._questNew.at(slot).ResetValue(kFixedRows[dayIndex - 1][slot]);
  }
}

void DailyTaskManager::SetRandomTaskValue(int limit) {
  FillPool(limit);
  // The pool needs a row for each quest, or DrawRow refills it midway and a row may repeat.
  for (Quest& quest : Player()._questNew) quest.ResetValue(DrawRow());
}

void DailyTaskManager::ChangeTask(int index) { Player()._questNew.at(index).ResetValue(DrawRow()); }

void DailyTaskManager::FillPool(int rows) {
  taskList.resize(rows);
  std::iota(taskList.begin(), taskList.end(), 0);
}

int DailyTaskManager::DrawRow() {
  // The pool is also empty when nothing has been dealt at random since launch; a swap then draws
  // from rows 0 to 34.
  if (taskList.empty()) FillPool(kRerollRows);
  const auto drawn = taskList.begin() + Random::Range(0, int(taskList.size()));
  // Copied first, because the erase invalidates the iterator.
  const int row = *drawn;
  taskList.erase(drawn);
  return row;
}

}  // namespace lumora
