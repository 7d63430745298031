// The rules by which deeds count towards the day's quests.
#pragma once

#include "data/save/progress_records.h"

namespace lumora {

// Every quest of the kind that is still short of its target gains `amount`, and is finished once
// it has reached the target.
void AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew kind, int amount = 1);
// For the kinds that are met in one go: every such quest whose target `value` reaches is finished.
void ReachDailyQuests(SaveGame::QuestNew::QuestTypeNew kind, int value);

bool AllDailyQuestsFinished();

}  // namespace lumora
