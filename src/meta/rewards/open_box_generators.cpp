// Turns rows of the design tables into rewards. Each sheet numbers the kinds in its own way.

#include <algorithm>
#include <map>

#include "data/design/game_design.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "meta/rewards/level_rewards.h"
#include "meta/rewards/open_box.h"
#include "meta/rewards/reward_report.h"
#include "runner/main_character.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using enum TypeReward;

// The rows whose value is simply an amount (or the row of an effect or trail), by their type.
using PlainKinds = std::map<int, TypeReward>;
// The same number means different things in the two sheets: 7 is a magnet here and slow motion in
// a chest. The numbers left out, 2, 3, 5 and 6 here and 2 to 5 in kChestKinds, are kinds that need
// more than a value.
const PlainKinds kDailyKinds{{0, _Coin},        {1, _Star},      {4, _Slow},
                             {7, _CoinMagnet},  {8, _HeadStart}, {9, _DoubleScore},
                             {10, _Invincible}, {11, _Effect},   {12, _Track}};
const PlainKinds kChestKinds{{0, _Coin},        {1, _Star},        {6, _CoinMagnet},
                             {7, _Slow},        {8, _DoubleScore}, {9, _HeadStart},
                             {10, _Invincible}, {11, _Effect},     {12, _Track}};

constexpr int kDailyShards = 2, kDailyPet = 3, kDailySkin1 = 5, kDailySkin2 = 6;
constexpr int kChestCommonShards = 2, kChestLegendaryShards = 5;

constexpr int kStarsForOwnedSkin = 50;
constexpr int kFirstChestCosmetic = 3;  // The effects and trails before it are earned elsewhere.
constexpr std::array kNeverInChests{35, 37, 38};

ReportManager& Report() { return ReportManager::Instance(); }
const auto& Characters() { return GameDesign::Instance()._FileLumora_Character; }
int ShardsNeeded(int character) { return Characters()._SheetCharacter_shard[character].shard; }

// The report is made from the reward, so kind and value are set first, and a caller that needs
// `charIndex` sets it before calling.
void SetAndReport(RewardParam& reward, TypeReward kind, int value, std::string_view method) {
  reward.type = kind;
  reward.value = value;
  ReportReward(reward, method);
}

// Shards that complete their character or skin are added at once, and the reward becomes that.
void SetDailyShards(RewardParam& reward, const design::DayRow& day, int skin) {
  const int index = day.value;
  SaveGame::CharacterShop& character = Player().listCharacterShop.at(index);
  reward.type = _ShardChar;
  reward.charIndex = index;
  reward.skinIndex = skin;
  reward.value = day.shard;
  // A skin already unlocked turns the day's shards into 50 stars and leaves the shard count alone.
  // Skin 0 does not take this way.
  if (skin > 0 &&
      character.ListSkin.at(skin).state != SaveGame::SkinCharacter::enumSkinState::isLock) {
    return SetAndReport(reward, _Star, kStarsForOwnedSkin, reward.getWay);
  }
  // With 30 needed and 20 held, 5 more remain a shard reward, while 10 more make 30, are added
  // here and turn the reward into an unlock.
  if (character.currentShard + day.shard < ShardsNeeded(index)) {
    if (skin == 0) Report().GetItem("碎片", reward.getWay, day.shard);
    return;
  }
  character.currentShard += day.shard;
  reward.type = _UnlockChar;
  if (skin == 0) {
    Report().GetRole(Characters()._SheetCharacter[index].name, "每日任务奖励碎片足够转换为人物");
  } else {
    SaveGame::_this->SetUnlockCharacter(index, skin);
    ReportReward(reward, reward.getWay);
  }
}

}  // namespace

void OpenBox::GetTempProp(int typeID) {
  RewardParam reward{.type = typeID == 1   ? _Slow
                             : typeID == 3 ? _Invincible
                                           : _CoinMagnet,
                     .value = 1,
                     .isCloseAllDouble = true,
                     .getWay = "临时随机道具"};
  // The reveal takes every touch, so the runner could not be steered under it.
  MainCharacter::_this->PauseGame();
  reward.grantedElsewhere = true;  // With the mark by which it is taken back, or not at all.
  // GrantReward is called directly, since the raised flag makes GrantOnce skip this reward both in
  // GrantAhead and when the player continues. The run resumes last, after the item has been handed
  // over.
  GetReward(reward, [reward, typeID] {
    GrantReward(reward);
    ReportReward(reward, "临时道具");  // Not before: a game quit under the reveal gives nothing.
    SaveGame::OnTempPropGranted(typeID);
    MainCharacter::_this->ResumeGame();
  });
}

// This search counts a band's first level in, unlike the one in LevelRewardManager. A level
// outside the bands gets the reward of the sheet's first row.
void OpenBox::GetLevelGreatReward(int levelID, Action onClose) {
  const design::GreatRewardRow* band = FindGreatReward(levelID);
  RewardParam reward =
      RewardOf(band ? *band : GameDesign::Instance()._FileLumoran_levelreward._Sheetgreat[0]);
  reward.getWay = "关卡大奖";
  ReportReward(reward, reward.getWay);
  GetReward(std::move(reward), std::move(onClose));
}

// The saved day is used directly as a row number, so it must lie within the sheet. A row type that
// no branch knows leaves the reward at its defaults apart from `getWay`, and it is still shown.
void OpenBox::GetDailyReward(Action onClose) {
  const auto& day =
      GameDesign::Instance()._FileLumora_30DayReward._SheetDay[Player()._dailyReward._day];
  RewardParam reward{.getWay = "每日任务奖励"};
  if (kDailyKinds.contains(day.type)) {
    SetAndReport(reward, kDailyKinds.at(day.type), day.value, reward.getWay);
  } else if (day.type == kDailyPet) {
    reward.charIndex = day.value;
    SetAndReport(reward, _UnlockPet, 0, reward.getWay);
  } else if (day.type == kDailyShards) {
    SetDailyShards(reward, day, 0);
  } else if (day.type == kDailySkin1 || day.type == kDailySkin2) {
    SetDailyShards(reward, day, day.type == kDailySkin1 ? 1 : 2);
  }
  GetReward(std::move(reward), std::move(onClose));
}

// The prize is settled here, before the closed chest appears; opening it on screen only uncovers
// the result.
void OpenBox::GetRewardChest(std::string getWay, Action onClose) {
  constexpr char kMethod[] = "宝箱开启奖励";
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Open_Chest);

  const GameDesign& design = GameDesign::Instance();
  const auto& loot = design._FileLumora_ChestInGame._SheetRewardnew;
  const int roll = Random::Range(0, 100);
  log::Info("propertyDetail 最后一行为：{}", loot[loot.totalData - 1].percent);
  // Takes the first row whose `addpercent` reaches the roll: with rows at 30 and 70, a roll of 45
  // picks the second. The rows must therefore stand in rising order. A roll that none reaches
  // falls back to the first row.
  const auto hit =
      std::ranges::find_if(loot, [roll](const design::LootRow& r) { return r.addpercent >= roll; });
  const design::LootRow& row = hit != loot.end() ? *hit : loot[0];

  RewardParam reward{.hasPreChest = true, .getWay = std::move(getWay)};
  if (kChestKinds.contains(row.type)) {
    SetAndReport(reward, kChestKinds.at(row.type), row.value, kMethod);
    // For an effect or a trail the row's value gives way to a random row of its own sheet, from
    // row 3 on.
    if (reward.type == _Effect) {
      reward.value = Random::Range(kFirstChestCosmetic, design._Fileeffect._Sheeteffect.totalData);
    } else if (reward.type == _Track) {
      reward.value = Random::Range(kFirstChestCosmetic, design._Fileeffect._Sheettrack.totalData);
    }
  } else if (row.type >= kChestCommonShards && row.type <= kChestLegendaryShards) {
    const std::vector<int> candidates = GetShardListByRarity(GetRarity(row.type), true);
    // When the rarity has no character left to collect, the reward keeps its default kind and
    // takes the first row's amount.
    if (candidates.empty()) {
      reward.value = loot[0].value;
    } else {
      reward.charIndex = candidates[Random::Range(0, int(candidates.size()))];
      SetAndReport(reward, _ShardChar, row.value, kMethod);
    }
  }
  GetReward(std::move(reward), std::move(onClose));
}

// The check takes the row number while the list holds the row's `id`, which GetRewardChest then
// uses as a character index, so the two must agree.
std::vector<int> OpenBox::GetShardListByRarity(std::string_view rarity, bool isInChest) {
  const auto& sheet = Characters()._SheetCharacter_shard;
  std::vector<int> ids;
  for (int i = 0; i < sheet.totalData; ++i) {
    if (sheet[i].rarity == rarity && !(isInChest && isUnavailableChar(i)))
      ids.push_back(sheet[i].id);
  }
  return ids;
}

// Holding enough shards rules a character out even before it is owned: with 30 needed, 29 held
// still qualifies and 30 does not.
bool OpenBox::isUnavailableChar(int index) {
  const SaveGame::CharacterShop& character = Player().listCharacterShop.at(index);
  return character.IsOwned() || character.currentShard >= ShardsNeeded(index) ||
         std::ranges::count(kNeverInChests, index) > 0 ||
         Characters()._SheetCharacter[index].parameter != 0;
}

std::string OpenBox::GetRarity(int id) {
  return id == 3 ? "rare" : id == 4 ? "epic" : id == 5 ? "legendary" : "common";
}

}  // namespace lumora
