// The facts about stamina that its spenders, its sellers and its counter share.
#pragma once

#include "core/net_time.h"
#include "data/save/player_record.h"

namespace lumora::stamina {

// The unlimited stamina that a video gives.
inline constexpr int kVideoUnlimitedMinutes = 5;

inline int Cap() { return Player().LabourLimitNum + SaveGame::AddLabourNumLimit(); }
inline bool IsUnlimited() { return Player()._fullLabourEndTime >= NetTime::Now(); }

}  // namespace lumora::stamina
