// What analytics is told of a reward.
#pragma once

#include <string_view>

#include "meta/rewards/reward_param.h"

namespace lumora {

// Call it before the grant: a currency is reported with the balance that the grant will leave.
// Keys, relics and buffs have no report here.
void ReportReward(const RewardParam& reward, std::string_view method);

}  // namespace lumora
