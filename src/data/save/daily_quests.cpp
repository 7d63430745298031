/*
 * Counts deeds towards the day's quests, either by adding amounts up or by holding a single value
 * against the target.
 */
#include "data/save/daily_quests.h"

#include <algorithm>

#include "data/save/player_record.h"

namespace lumora {

void AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew kind, int amount) {
  for (SaveGame::QuestNew& quest : Player()._questNew) {
    if (quest._currentQuest != kind) continue;
    // Progress may pass the target, as 4 of 5 plus 3 gives 7, but stops growing from then on.
    if (quest._currentProgressNum < quest._currentProgressNeed) quest._currentProgressNum += amount;
    if (quest._currentProgressNum >= quest._currentProgressNeed) {
      quest._currentState = SaveGame::QuestNew::QuestState::_Finish;
    }
  }
}

void ReachDailyQuests(SaveGame::QuestNew::QuestTypeNew kind, int value) {
  for (SaveGame::QuestNew& quest : Player()._questNew) {
    if (quest._currentQuest != kind || value < quest._currentProgressNeed) continue;
    quest._currentState = SaveGame::QuestNew::QuestState::_Finish;
    quest._currentProgressNum = value;
  }
}

bool AllDailyQuestsFinished() {
  // An empty list also counts as finished.
  return std::ranges::all_of(Player()._questNew, &SaveGame::QuestNew::IsFinished);
}

}  // namespace lumora
