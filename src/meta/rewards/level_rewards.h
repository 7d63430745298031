// The two reward sheets of level mode. Levels count from 0.
#pragma once

#include <optional>

#include "meta/rewards/reward_param.h"

namespace lumora {

namespace design {
struct CommonRewardRow;
struct GreatRewardRow;
}  // namespace design

// Null when the sheet has no row for the level.
const design::CommonRewardRow* FindCommonReward(int level);
const design::GreatRewardRow* FindGreatReward(int level);

// What a level pays for its three lucky coins; nothing when the row's kind is unknown.
std::optional<RewardParam> RewardOf(const design::CommonRewardRow& row);
// What the last level of a band pays; coins when the row's kind is unknown.
RewardParam RewardOf(const design::GreatRewardRow& row);

}  // namespace lumora
