// Mends a loaded record. The file is not trusted: each index and enumeration value is brought into
// the range that its readers rely on, and everything else is kept as it was.

#include <ranges>

#include "core/net_time.h"
#include "core/time_util.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/record_fill.h"
#include "meta/realms/building_info.h"
#include "meta/rewards/reward_param.h"
#include "meta/stamina/stamina.h"

namespace lumora {
namespace {

using Record = SaveGame::DataSaveDetailNew;
using Character = SaveGame::CharacterShop;
using CharacterState = Character::enumCharacterShopState;
using PetState = SaveGame::Pets::enumPetState;
using WorkSlot = SaveGame::CultivateWorkingInfo;

// What a negative balance becomes.
constexpr double kRestoredCoins = 2000;
constexpr double kRestoredStars = 15;
constexpr int kHighestQualitySetting = 5;
constexpr int kHighestTempProp = 3;
// Far beyond what play can reach, with room left to add to it.
constexpr int kHighestCount = 1'000'000'000;
constexpr float kStrongestPetSkill = 100;

// Each of the three returns whether it had to change the value.
bool Mend(int& value, int lowest, int highest, int fallback) {
  if (value >= lowest && value <= highest) return false;
  value = fallback;
  return true;
}

template <class E>
bool Mend(E& value, E fallback = {}) {
  if (!EnumName(value).empty()) return false;
  value = fallback;
  return true;
}

// For the index of a row, or -1 for none.
bool MendRow(int& index, const design::ClassSheet& sheet) {
  return Mend(index, -1, sheet.totalData - 1, -1);
}

int InRange(int count) { return std::clamp(count, 0, kHighestCount); }

const auto& CharacterRows() { return GameDesign::Instance()._FileLumora_Character._SheetCharacter; }

void MendLooks(int& effect, int& trail) {
  MendRow(effect, GameDesign::Instance()._Fileeffect._Sheeteffect);
  MendRow(trail, GameDesign::Instance()._Fileeffect._Sheettrack);
}

void MendCharacter(Character& character) {
  Mend(character.state);
  Mend(character.status);
  character.currentShard = InRange(character.currentShard);
  Mend(character.indexSkin, 0, DesignSkinCount(character.index) - 1, 0);
  for (SaveGame::SkinCharacter& skin : character.ListSkin) Mend(skin.state);
  MendLooks(character.effectId, character.traceId);
  const auto initial = InitialItemLevels(character.index);
  for (size_t i = 0; i < initial.size(); ++i) {
    Mend(character.itemLevel[i], Character::kMinItemLevel, Character::kMaxItemLevel, initial[i]);
  }
}

// The choice is held twice, as an index and as a state, so either can restore the other.
void MendChosenCharacter(SaveGame& holder, Record& record) {
  auto& characters = record.listCharacterShop;
  const auto marked = std::ranges::find(characters, CharacterState::chossing, &Character::state);
  const bool noneMarked = marked == characters.end();
  int& index = record.currentCharacterChossing;
  const bool lostIndex =
      Mend(index, 0, CharacterRows().totalData - 1, noneMarked ? kFirstCharacter : marked->index);

  const Character& chosen = characters.at(index);
  const bool lostSkin =
      Mend(record.currentCharacterSkin, 0, DesignSkinCount(index) - 1, chosen.indexSkin);
  if ((noneMarked || lostIndex || lostSkin) && chosen.state != CharacterState::employed) {
    holder.SetCharacterChoosing(index, chosen.indexSkin);
  }
}

void MendTrial(SaveGame::TryCharacterData& trial) {
  MendRow(trial.characterIndex, CharacterRows());
  MendLooks(trial.effectIndex, trial.traceIndex);
  if (trial.characterIndex >= 0) {
    Mend(trial.skinIndex, 0, DesignSkinCount(trial.characterIndex) - 1, 0);
  } else if (trial.IsActive()) {
    trial = {};
  }
}

void MendPets(Record& record) {
  std::vector<SaveGame::Pets>& pets = record._listPet;
  for (int i = 0; i < std::ssize(pets); ++i) {
    Mend(pets[i]._state);
    pets[i].SetSkill(i);
  }
  const auto marked = std::ranges::find(pets, PetState::chossing, &SaveGame::Pets::_state);
  const bool noneMarked = marked == pets.end();
  int& index = record.indexPetChossing;
  Mend(index, -1, std::ssize(pets) - 1, noneMarked ? -1 : marked - pets.begin());
  if (noneMarked && index >= 0) pets[index]._state = PetState::chossing;
  for (float& strength : record.PetSkillValue) {
    if (strength < 0 || strength > kStrongestPetSkill) strength = 0;
  }
}

void MendShards(std::optional<std::vector<SaveGame::ShardSpawn>>& shards) {
  if (!shards) return;
  std::erase_if(*shards, [](const auto& shard) { return !CharacterRows().Has(shard._charIndex); });
  for (SaveGame::ShardSpawn& shard : *shards) Mend(shard._rarity);
}

void MendCollection(SaveGame& holder, Record& record) {
  for (Character& character : record.listCharacterShop) MendCharacter(character);
  MendChosenCharacter(holder, record);
  MendRow(record._newCharIndex, CharacterRows());
  MendTrial(record.tryData);
  MendPets(record);
  MendShards(record._listShardSpawn);
  MendShards(record._listShardChest);
  for (auto& state : record.characterEffectUnlockList) Mend(state);
  for (auto& state : record.characterTraceUnlockList) Mend(state);
  for (auto& relic : record._listRelic) Mend(relic._state);
  for (auto& powerUp : record._listPowerUp) Mend(powerUp._level, 0, powerUp.kMaxLevel, 0);
}

// The design rows of a building's levels.
auto BuildingRows(int building) {
  return GameDesign::Instance()._FileCultivate._SheetBuildingInfo |
         std::views::filter([prefix = std::to_string(building) + "_"](const auto& row) {
           return row.id.starts_with(prefix);
         });
}

int HighestBuildingLevel(int building) { return std::ranges::distance(BuildingRows(building)) - 1; }

// Returns whether a job was lost.
bool MendRealms(SaveGame::Cultivate& cultivate) {
  for (auto& realm : cultivate.progressInfoList) {
    Mend(realm.unlockedAll, realm.kUnfinished, realm.kLit, realm.kUnfinished);
  }
  bool lostJob = false;
  for (int i = 0; i < ConfigConst::TempleNum; ++i) {
    WorkSlot& slot = cultivate.workingInfoList[i];
    Mend(slot.level, -1, HighestBuildingLevel(i), slot.level > 0 ? 0 : -1);
    const bool lostWorker = Mend(slot.characterId, 0, CharacterRows().totalData - 1, 0);
    const int highestStatus = lostWorker || slot.level < 0 ? WorkSlot::kIdle : WorkSlot::kFinished;
    lostJob |= Mend(slot.status, WorkSlot::kIdle, highestStatus, WorkSlot::kIdle);
  }
  return lostJob;
}

// Only collecting a job brings its worker back, so one whose job is lost would stay away for good.
void ReleaseWorkersWithoutJob(Record& record) {
  for (Character& character : record.listCharacterShop) {
    const auto employs = [&](const WorkSlot& slot) {
      return slot.status != WorkSlot::kIdle && slot.characterId == character.index;
    };
    if (character.state == CharacterState::employed &&
        std::ranges::none_of(record.cultivate.workingInfoList, employs)) {
      character.state = CharacterState::bough;
    }
  }
}

void MendLevels(Record& record) {
  // A highest level that is too high still says that the player got to the end.
  constexpr int kLevels = SaveGame::GetMaxLevel();
  int& highest = record._current_max_level_mode_lvl;
  Mend(highest, -1, kLevels, highest < 0 ? -1 : kLevels - 1);
  Mend(record._current_level_mode_lvl, 0, kLevels - 1, 0);
  for (SaveGame::RateStarLevel& level : record._levelRateStarNum) {
    for (auto& state : level.starStates) Mend(state, SaveGame::RateStarLevel::StarState::NeedToGet);
  }
  Mend(record._typeCurrentPlay);
  Mend(record._typeCurrentUnlock);
  Mend(record._starRule._state);
  Mend(record.isGetTempProp, 0, kHighestTempProp, 0);
}

void MendCalendar(Record& record) {
  const GameDesign& design = GameDesign::Instance();
  Mend(record._dailyReward._day, 0, design._FileLumora_30DayReward._SheetDay.totalData - 1, 0);
  Mend(record._dailyReward._state);
  for (auto& state : record._dailyState) Mend(state, SaveGame::DailyRewardState::_NeedToBeDone);

  for (SaveGame::QuestNew& quest : record._questNew) {
    const bool hasRow = design._FileLumoran_Quest_new._SheetQuest.Has(quest._indexInList);
    if (Mend(quest._currentQuest) || !hasRow) quest = {};
    Mend(quest._currentState, SaveGame::QuestNew::QuestState::_Unfinish);
    quest._currentProgressNum = InRange(quest._currentProgressNum);
    Mend(quest._currentProgressNeed, 1, kHighestCount, 1);
  }

  const int weeks = design._FileLumora_WeeklyTreasureHunt._SheetEvent_Line.totalData;
  const int firstWeek = record._specialEvent.unlocked ? 0 : -1;
  Mend(record._specialEvent.Week, firstWeek, weeks - 1, firstWeek);
}

void MendStocks(Record& record) {
  if (record.currentCoin() < 0) record.SetCurrentCoin(kRestoredCoins);
  if (record._star() < 0) record.SetStar(kRestoredStars);
  for (int* count : {&record._numSand, &record._numLeaf, &record._numSnow, &record._numMineral,
                     &record._numFeather, &record._numFlame, &record._numKey, &record._keyCount,
                     &record._numHeadStart, &record._numDoubleScore, &record._equipmentLevelValue,
                     &record.TreatureBoxCoolDownMin}) {
    *count = InRange(*count);
  }
  record.SetNumTimeShift(InRange(record.NumTimeShift()));
  record.SetNumInvincible(InRange(record.NumInvincible()));
  record.SetNumActiveCoin(InRange(record.NumActiveCoin()));
}

// The longest that the game sets each of these times ahead of now, from the same design rows and
// constants that it sets them from.
TimeSpan LongestJob(int building) {
  int hours = 0;
  for (const auto& row : BuildingRows(building)) hours = std::max(hours, row.time);
  return TimeSpan::FromHours(hours);
}

TimeSpan LongestBuff(TypeReward kind) {
  if (kind == TypeReward::_EquipmentBuff) return TimeSpan::FromMinutes(kEquipmentBuffMinutes);
  int minutes = kind == TypeReward::_LabourBuff ? stamina::kVideoUnlimitedMinutes : 0;
  for (int building = 0; building < ConfigConst::TempleNum; ++building) {
    if (CultivateComponent::BuildingInfo::OutputOf(building) != kind) continue;
    for (const auto& row : BuildingRows(building)) minutes = std::max(minutes, row.count);
  }
  return TimeSpan::FromMinutes(minutes);
}

std::string Shown(DateTime time) { return time.ToString(); }
int Shown(int day) { return day; }

// A time further ahead than that was set while the clock was ahead, and would otherwise hold for as
// long after it went back; it is brought back to the furthest that the game sets.
template <class T>
void KeepWithin(std::string_view name, T& value, const T& latest) {
  if (value <= latest) return;
  log::Warn("{} was {}, further ahead than the game sets it, and is brought back to {}", name,
            Shown(value), Shown(latest));
  value = latest;
}

void KeepWithin(std::string_view name, DateTime& time, DateTime now, TimeSpan longest) {
  KeepWithin(name, time, now + longest);
}

// Buffs and jobs end by the network time in UTC; the ask, the quest days, the video counters and
// the hunt are local.
void MendTimes(Record& record) {
  using enum TypeReward;
  const DateTime now = NetTime::Now();
  KeepWithin("_scoreBoostEndTime", record._scoreBoostEndTime, now, LongestBuff(_ScoreBuff));
  KeepWithin("_bossDamageEndTime", record._bossDamageEndTime, now, {});  // Nothing grants it.
  KeepWithin("_equipmentLevelEndTime", record._equipmentLevelEndTime, now,
             LongestBuff(_EquipmentBuff));
  KeepWithin("_fullLabourEndTime", record._fullLabourEndTime, now, LongestBuff(_LabourBuff));
  KeepWithin("_coinBoostEndTime", record._coinBoostEndTime, now, LongestBuff(_CoinBuff));
  KeepWithin("_randomEquipment", record._randomEquipment, now, LongestBuff(_RandomEquipmentBuff));
  for (int i = 0; i < ConfigConst::TempleNum; ++i) {
    KeepWithin(fmt::format("cultivate.workingInfoList[{}].endTime", i),
               record.cultivate.workingInfoList[i].endTime, now, LongestJob(i));
  }

  const DateTime local = NetTime::NowCurrentTimeZone();
  KeepWithin("LastAskNotifyTime", record.LastAskNotifyTime, local, {});  // Stamped when asked.
  KeepWithin("CurrentDailyTaskTime", record.CurrentDailyTaskTime, local.Date(), {});
  KeepWithin("DailyTaskFirstStartTime", record.DailyTaskFirstStartTime, local.Date(), {});
  // The video counters restart at the next local midnight.
  KeepWithin("_ADRewardFreshTime", record._ADRewardFreshTime, local.Date().AddDays(1), {});
  // The hunt's Monday carries the fraction of a second of the moment it was reckoned, and is read
  // by its date: a later day than the coming Monday's is further ahead than the game sets it.
  DateTime& unlockMonday = record._specialEvent.nextMondayTimeWhenUnlock;
  const DateTime monday = TimeUtil::GetNextWeekday(local, DayOfWeek::Monday);
  if (unlockMonday.Date() > monday.Date()) {
    KeepWithin("_specialEvent.nextMondayTimeWhenUnlock", unlockMonday, monday);
  }
  // A day code, by the clock that the end of loading reads it from.
  KeepWithin("QeustRecordDay", record.QeustRecordDay, TimeUtil::DayCode(NetTime::Now()));
}

void MendStamina(Record& record) {
  const Record fresh;
  record.SetLabourNum(InRange(record.LabourNum()));
  Mend(record.LabourLimitNum, 1, kHighestCount, fresh.LabourLimitNum);
  Mend(record.regainLabourLeap, 1, kHighestCount, fresh.regainLabourLeap);
}

}  // namespace

void SaveGame::SynDataSaveFromDesign() {
  Record& record = *dataSaveDetail;
  const bool lostSlots = record.cultivate.workingInfoList.size() < ConfigConst::TempleNum;
  FillRecord(record);
  if (MendRealms(record.cultivate) || lostSlots) ReleaseWorkersWithoutJob(record);
  MendCollection(*this, record);
  MendLevels(record);
  MendCalendar(record);
  MendStocks(record);
  MendStamina(record);
  MendTimes(record);

  Mend(record.currentQualitySetting, -1, kHighestQualitySetting, -1);
  Mend(record.StateTutorial);
  std::erase_if(record.tutorialCompleteData,
                [](const TutorialCompleteInfo& step) { return EnumName(step.type).empty(); });
  log::Info("DataSaveDetail currentThem{}", EnumName(record.CurrentTheme()));
}

}  // namespace lumora
