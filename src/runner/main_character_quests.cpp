// What coins count towards, and the quest by which the character in play earns its relic.
#include "core/data_center.h"
#include "data/design/game_design.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "runner/main_character.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using DailyQuest = SaveGame::QuestNew::QuestTypeNew;
using RelicQuest = SaveGame::Relic::TypeQuest;

}  // namespace

// Credits the run and the player's purse with the full value, while the daily quest counts whole
// coins: 2.5 advances it by 2.
void MainCharacter::AddCoinTrickShot(double value) {
  DataCenter& run = DataCenter::Instance();
  run.SetEndlessCurrentCoin(run.EndlessCurrentCoin() + value);
  AdvanceDailyQuests(DailyQuest::_Day_Coin, int(value));
  Player().SetCurrentCoin(Player().currentCoin() + value);
  CheckQuestCoin(value);
}

// The relic quests advance by 1 per call whatever the amount, but the daily jump quest takes the
// amount itself: 5 coins in the air give 1 and 5.
void MainCharacter::CheckQuestCoin(double coinAdd) {
  CheckRelicQuest(1, RelicQuest::Collect_Coin, 0);
  if (!IsAirborne()) return;
  CheckRelicQuest(1, RelicQuest::Collect_Coin_Jump, 0);
  AdvanceDailyQuests(DailyQuest::_Jump_Coin, int(coinAdd));
}

// Returns a position in _listRelic, or -1 when no relic belongs to the character. QuestRelic
// treats negative indices as no relic.
int MainCharacter::GetRelicCheckQuest(int character) {
  const auto& relics = Player()._listRelic;
  const auto found = std::ranges::find(relics, character, &SaveGame::Relic::_characterUse);
  return found != relics.end() ? int(found - relics.begin()) : -1;
}

// The pointer leads into _listRelic, so fetch it again after the list changes instead of keeping
// it.
SaveGame::Relic* MainCharacter::QuestRelic() const {
  return _indexRelicQuest >= 0 ? &Player()._listRelic.at(_indexRelicQuest) : nullptr;
}

// Rows are picked by the enum's value, so the sheet must keep the order of typeRelic.
float MainCharacter::GetValueRelic(SaveGame::Relic::typeRelic type) {
  return GameDesign::Instance()._FileLumora_Relic._SheetRelics[int(type)].multiply_score;
}

double MainCharacter::GetValueRelicQuest() const {
  return QuestRelic() ? QuestRelic()->CurrentValue() : 0;
}

// Needs a quest relic. In a head start, value is a total counted from oldValueRelicQuest: from
// 100, calls with 40 and then 60 leave 160, not 200. CheckRelicQuest passes on only locked relics,
// so one completed here gains nothing more by that way.
void MainCharacter::AddRelicQuestValue(double value, int headStart) {
  SaveGame::Relic& relic = *QuestRelic();
  relic.SetCurrentValue((headStart != 0 ? oldValueRelicQuest : relic.CurrentValue()) + value);
  if (SaveGame::_this->GetPercentRelicQuest(_indexRelicQuest) < 1) return;
  relic._state = SaveGame::Relic::StateRelic::Relic_Complete;
  ReportManager::Instance().Activity("装备解锁任务", "装备解锁任务", "人物装备",
                                     fmt::format("装备：{}", EnumName(relic._type)), 1,
                                     "完成装备解锁任务");
  DataCenter::Instance().SetEndlessHasUnlockRelic(true);
}

}  // namespace lumora
