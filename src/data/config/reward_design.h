// Draws from the reward sheets whose rows each carry a weight. The game does not use them.
#pragma once

#include <string_view>

#include "data/design/reserved_rows.h"
#include "engine/base/date_time.h"

namespace lumora::RewardDesign {

// Each gives a row with a chance in proportion to its `percent`; null when no row has any.
const design::NamedRewardRow* DrawDailyReward();
const design::LargeRewardRow* DrawLargeDailyReward();
// The chest and the hunt's box count from 0.
const design::ChestContentRow* DrawChestReward(int chest);
const design::NamedRewardRow* DrawSpecialReward(int box);

// The week of the year by ISO 8601, from 1 to 53.
int GetIsoWeek(DateTime date);
const design::ShopProductRow* FindShopItem(std::string_view storeId);

}  // namespace lumora::RewardDesign
