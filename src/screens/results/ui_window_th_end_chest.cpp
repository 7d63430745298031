// What the hunt's chest holds. A prize is reported here and granted later, by the reveal.
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "meta/hunt/weekly_prize.h"
#include "meta/rewards/open_box.h"
#include "screens/results/ui_window_th_end.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using Prize = OpenBox::TypeReward;

// The rows of a chest's sheet.
enum Row { kCoins, kStars, kFirstShard, kFirstBoost = 6, kWeeklyPrize = 10 };

constexpr char kMethod[] = "TH宝箱奖励";
constexpr std::pair<Prize, const char*> kBoosts[] = {{Prize::_CoinMagnet, "磁铁"},
                                                     {Prize::_Slow, "慢动作"},
                                                     {Prize::_DoubleScore, "双倍得分"},
                                                     {Prize::_HeadStart, "初始加速"}};

bool ChooseShards(OpenBox::RewardParam& prize, const std::string& rarity, int count) {
  const auto characters = OpenBox::GetShardListByRarity(rarity, false);
  if (characters.empty()) {
    log::Error("No character of rarity {} for the hunt's chest", rarity);
    return false;
  }
  prize.type = Prize::_ShardChar;
  prize.charIndex = characters[Random::Range(0, int(characters.size()))];
  ReportManager::Instance().GetItem("人物碎片", kMethod, count);
  return true;
}

// The prize stays coins in a week that offers nothing, and before the event has its first week.
void ChooseWeeklyPrize(OpenBox::RewardParam& prize) {
  const GameDesign& design = GameDesign::Instance();
  const auto weekly = WeeklyPrize::Current();
  if (!weekly) return;
  prize.type = weekly->isPet ? Prize::_UnlockPet : Prize::_UnlockChar;
  prize.charIndex = weekly->index;
  if (weekly->isPet) {
    ReportManager::Instance().GetPet(design._FileLumora_Pets._SheetPets[weekly->index].name,
                                     kMethod);
  } else {
    ReportManager::Instance().GetRole(
        design._FileLumora_Character._SheetCharacter[weekly->index].name + "原始皮肤", kMethod);
  }
}

}  // namespace

void UIWindowTHEnd::SendReward(int boxLevel) {
  if (boxLevel < 1 || boxLevel > 3) return;
  const auto& hunt = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt;
  const auto& chest = *std::array{&hunt._SheetRewardnew1, &hunt._SheetRewardnew2,
                                  &hunt._SheetRewardnew3}[boxLevel - 1];
  int roll = Random::Range(0, 100);
  for (int row = 0; row < chest.totalData; ++row) {
    roll -= chest[row].percent;
    if (roll < 0) return _SendReward(row, chest[row].value);
  }
}

void UIWindowTHEnd::_SendReward(int type, int value) {
  if (type < kCoins || type > kWeeklyPrize) {
    return log::Error("Not support reward type, please check{}", type);
  }
  ReportManager& report = ReportManager::Instance();
  OpenBox::RewardParam prize;
  prize.value = value;
  prize.getWay = "周赛宝箱";
  prize.hasPreChest = true;
  prize.isCloseAllDouble = true;
  if (type == kCoins) {
    prize.type = Prize::_Coin;
    report.GetCoins("金币", kMethod, value, value + int(Player().currentCoin()));
  } else if (type == kStars) {
    prize.type = Prize::_Star;
    report.GetCoins("星星", kMethod, value, value + int(Player()._star()));
  } else if (type < kFirstBoost) {
    if (!ChooseShards(prize, OpenBox::GetRarity(type), value)) return;
  } else if (type < kWeeklyPrize) {
    const auto& [boost, name] = kBoosts[type - kFirstBoost];
    prize.type = boost;
    report.GetItem(name, kMethod, value);
  } else {
    ChooseWeeklyPrize(prize);
  }
  OpenBox::GetReward(prize);
}

}  // namespace lumora
