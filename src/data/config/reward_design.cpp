#include "data/config/reward_design.h"

#include "core/time_util.h"
#include "data/design/game_design.h"
#include "engine/base/random.h"

namespace lumora::RewardDesign {
namespace {

template <class Row>
const Row* Draw(const design::Sheet<Row>& sheet) {
  const Row* drawn = nullptr;
  float total = 0;
  // Each row replaces the pick so far with its share of the weight seen so far.
  for (const Row& row : sheet) {
    if (row.percent <= 0) continue;
    total += row.percent;
    if (Random::Value() * total <= row.percent) drawn = &row;
  }
  return drawn;
}

}  // namespace

const design::NamedRewardRow* DrawDailyReward() {
  return Draw(GameDesign::Instance()._FileLumora_DailyReward._SheetReward);
}

const design::LargeRewardRow* DrawLargeDailyReward() {
  return Draw(GameDesign::Instance()._FileLumora_DailyReward._SheetLarge_Reward);
}

const design::ChestContentRow* DrawChestReward(int chest) {
  const auto& file = GameDesign::Instance()._FileLumora_ChestInGame;
  return Draw(*std::array{&file._Sheetchest_0, &file._Sheetchest_1, &file._Sheetchest_2}.at(chest));
}

const design::NamedRewardRow* DrawSpecialReward(int box) {
  const auto& file = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt;
  return Draw(*std::array{&file._SheetReward1, &file._SheetReward2, &file._SheetReward3}.at(box));
}

int GetIsoWeek(DateTime date) {
  // A week runs from Monday to Sunday and belongs to the year of its Thursday.
  const DateTime thursday = TimeUtil::GetNextWeekday(date, DayOfWeek::Sunday).AddDays(-3);
  return (thursday - DateTime(thursday.year(), 1, 1)).days() / 7 + 1;
}

const design::ShopProductRow* FindShopItem(std::string_view storeId) {
  for (const design::ShopProductRow& row : GameDesign::Instance()._FileLumora_Shop._SheetIAP) {
    if (row.Store_ID == storeId) return &row;
  }
  return nullptr;
}

}  // namespace lumora::RewardDesign
