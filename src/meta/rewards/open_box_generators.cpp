// Turns rows of the design tables into rewards. Each sheet numbers the kinds in its own way.

#include <algorithm>
#include <map>

#include "data/design/game_design.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "meta/rewards/open_box.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using enum TypeReward;

// The rows whose value is simply an amount (or the row of an effect or trail), by their type.
using PlainKinds = std::map<int, TypeReward>;
const PlainKinds kGreatKinds{{0, _Coin},     {1, _Star},    {2, _CoinMagnet}, {3, _Invincible},
                             {4, _Slow},     {9, _Sand},    {10, _Snow},      {11, _Feather},
                             {12, _Leaf},    {13, _Flame},  {14, _Mineral},   {15, _Effect},
                             {16, _Track}};
const PlainKinds kDailyKinds{{0, _Coin},        {1, _Star},      {4, _Slow},
                             {7, _CoinMagnet},  {8, _HeadStart}, {9, _DoubleScore},
                             {10, _Invincible}, {11, _Effect},   {12, _Track}};
const PlainKinds kChestKinds{{0, _Coin},        {1, _Star},        {6, _CoinMagnet},
                             {7, _Slow},        {8, _DoubleScore}, {9, _HeadStart},
                             {10, _Invincible}, {11, _Effect},     {12, _Track}};

constexpr int kGreatCharacter = 5, kGreatPet = 8;  // The character's two skins lie between.
constexpr int kDailyShards = 2, kDailyPet = 3, kDailySkin1 = 5, kDailySkin2 = 6;
constexpr int kChestCommonShards = 2, kChestLegendaryShards = 5;

constexpr int kStarsForOwnedSkin = 50;
constexpr int kFirstChestCosmetic = 3;  // The effects and trails before it are earned elsewhere.
constexpr std::array kNeverInChests{35, 37, 38};

// What analytics calls things.
constexpr std::array kSkinNames{"原始皮肤", "第一个皮肤", "第二个皮肤"};
const std::map<TypeReward, const char*> kItemNames{
    {_Slow, "慢动作"},          {_CoinMagnet, "磁铁"},     {_HeadStart, "初始加速"},
    {_DoubleScore, "双倍得分"}, {_Invincible, "无敌道具"}, {_Sand, "砂砾"},
    {_Snow, "雪花"},            {_Feather, "羽毛"},        {_Leaf, "灵叶"},
    {_Flame, "火焰"},           {_Mineral, "精矿"},        {_Effect, "特效"},
    {_Track, "轨迹"}};

ReportManager& Report() { return ReportManager::Instance(); }
const auto& Characters() { return GameDesign::Instance()._FileLumora_Character; }
int ShardsNeeded(int character) { return Characters()._SheetCharacter_shard[character].shard; }

// A currency is reported with the balance that the player will have after the grant.
void SetAndReport(RewardParam& reward, TypeReward kind, int value, std::string_view method) {
  reward.type = kind;
  reward.value = value;
  if (kind == _Coin) {
    Report().GetCoins("金币", method, value, value + int(Player().currentCoin()));
  } else if (kind == _Star) {
    Report().GetCoins("星星", method, value, value + int(Player()._star()));
  } else {
    Report().GetItem(kItemNames.at(kind), method, value);
  }
}

void SetAndReportSkin(RewardParam& reward, int character, int skin) {
  reward.type = _UnlockChar;
  reward.charIndex = character;
  reward.skinIndex = skin;
  Report().GetRole(Characters()._SheetCharacter[character].name + kSkinNames.at(skin),
                   reward.getWay);
}

void SetAndReportPet(RewardParam& reward, int pet) {
  reward.type = _UnlockPet;
  reward.charIndex = pet;
  Report().GetPet(GameDesign::Instance()._FileLumora_Pets._SheetPets[pet].name, reward.getWay);
}

// Shards that complete their character or skin are added at once, and the reward becomes that.
void SetDailyShards(RewardParam& reward, const design::DayRow& day, int skin) {
  const int index = day.value;
  SaveGame::CharacterShop& character = Player().listCharacterShop.at(index);
  reward.type = _ShardChar;
  reward.charIndex = index;
  reward.skinIndex = skin;
  reward.value = day.shard;
  if (skin > 0 &&
      character.ListSkin.at(skin).state != SaveGame::SkinCharacter::enumSkinState::isLock) {
    return SetAndReport(reward, _Star, kStarsForOwnedSkin, reward.getWay);
  }
  if (character.currentShard + day.shard < ShardsNeeded(index)) {
    if (skin == 0) Report().GetItem("碎片", reward.getWay, day.shard);
    return;
  }
  character.currentShard += day.shard;
  if (skin == 0) {
    reward.type = _UnlockChar;
    Report().GetRole(Characters()._SheetCharacter[index].name, "每日任务奖励碎片足够转换为人物");
  } else {
    SaveGame::_this->SetUnlockCharacter(index, skin);
    SetAndReportSkin(reward, index, skin);
  }
}

// The first row that passes, or else row 0.
template <class Row>
const Row& FirstRow(const design::Sheet<Row>& sheet, auto passes) {
  const auto found = std::find_if(sheet.begin(), sheet.end(), passes);
  return found != sheet.end() ? *found : sheet[0];
}

}  // namespace

void OpenBox::GetTempProp(int typeID) {
  RewardParam reward{.isCloseAllDouble = true, .getWay = "临时随机道具"};
  SetAndReport(reward, typeID == 1 ? _Slow : typeID == 3 ? _Invincible : _CoinMagnet, 1, "临时道具");
  GetReward(reward, [typeID] { SaveGame::OnTempPropGranted(typeID); });
}

void OpenBox::GetLevelGreatReward(int levelID, Action onClose) {
  const auto& row = FirstRow(GameDesign::Instance()._FileLumoran_levelreward._Sheetgreat,
                             [levelID](const design::GreatRewardRow& band) {
                               return band.beginlevel <= levelID && levelID <= band.wegth;
                             });
  RewardParam reward{.value = row.value, .getWay = "关卡大奖"};
  if (row.type == kGreatPet) {
    SetAndReportPet(reward, row.value);
  } else if (row.type >= kGreatCharacter && row.type < kGreatPet) {
    SetAndReportSkin(reward, row.value, row.type - kGreatCharacter);
  } else {
    const TypeReward kind = kGreatKinds.contains(row.type) ? kGreatKinds.at(row.type) : _Coin;
    SetAndReport(reward, kind, row.value, reward.getWay);
  }
  GetReward(std::move(reward), std::move(onClose));
}

void OpenBox::GetDailyReward(Action onClose) {
  const auto& day =
      GameDesign::Instance()._FileLumora_30DayReward._SheetDay[Player()._dailyReward._day];
  RewardParam reward{.getWay = "每日任务奖励"};
  if (kDailyKinds.contains(day.type)) {
    SetAndReport(reward, kDailyKinds.at(day.type), day.value, reward.getWay);
  } else if (day.type == kDailyPet) {
    SetAndReportPet(reward, day.value);
  } else if (day.type == kDailyShards) {
    SetDailyShards(reward, day, 0);
  } else if (day.type == kDailySkin1 || day.type == kDailySkin2) {
    SetDailyShards(reward, day, day.type == kDailySkin1 ? 1 : 2);
  }
  GetReward(std::move(reward), std::move(onClose));
}

void OpenBox::GetRewardChest(std::string getWay, Action onClose) {
  constexpr char kMethod[] = "宝箱开启奖励";
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Open_Chest);

  const GameDesign& design = GameDesign::Instance();
  const auto& loot = design._FileLumora_ChestInGame._SheetRewardnew;
  const int roll = Random::Range(0, 100);
  log::Info("propertyDetail 最后一行为：{}", loot[loot.totalData - 1].percent);
  const auto& row = FirstRow(loot, [roll](const design::LootRow& r) { return r.addpercent >= roll; });

  RewardParam reward{.hasPreChest = true, .getWay = std::move(getWay)};
  if (kChestKinds.contains(row.type)) {
    SetAndReport(reward, kChestKinds.at(row.type), row.value, kMethod);
    if (reward.type == _Effect) {
      reward.value = Random::Range(kFirstChestCosmetic, design._Fileeffect._Sheeteffect.totalData);
    } else if (reward.type == _Track) {
      reward.value = Random::Range(kFirstChestCosmetic, design._Fileeffect._Sheettrack.totalData);
    }
  } else if (row.type >= kChestCommonShards && row.type <= kChestLegendaryShards) {
    const std::vector<int> candidates = GetShardListByRarity(GetRarity(row.type), true);
    if (candidates.empty()) {
      reward.value = loot[0].value;
    } else {
      reward.type = _ShardChar;
      reward.charIndex = candidates[Random::Range(0, int(candidates.size()))];
      reward.value = row.value;
      Report().GetItem("人物碎片", kMethod, row.value);
    }
  }
  GetReward(std::move(reward), std::move(onClose));
}

std::vector<int> OpenBox::GetShardListByRarity(std::string_view rarity, bool isInChest) {
  const auto& sheet = Characters()._SheetCharacter_shard;
  std::vector<int> ids;
  for (int i = 0; i < sheet.totalData; ++i) {
    if (sheet[i].rarity == rarity && !(isInChest && isUnavailableChar(i))) ids.push_back(sheet[i].id);
  }
  return ids;
}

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
