// The wait between the chests that open for a video. It doubles with each opening, and is short
// again the next day.
#pragma once

#include "engine/base/date_time.h"

namespace lumora::ChestCoolDown {

// True when a new day has begun. A wait that is running is not shortened.
bool RenewDaily();
void Start();
TimeSpan Remaining();
inline bool IsWaiting() { return Remaining() > TimeSpan(); }

}  // namespace lumora::ChestCoolDown
