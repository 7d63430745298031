// The wait between two chests opened by video. The realm's chest and the shop's share it: it
// doubles with every opening, and is short again each day.
#pragma once

#include "engine/base/date_time.h"

namespace lumora::ChestWait {

// Leaves alone a wait that is running.
bool ResetIfNewDay();  // True when it did.
// Zero or less when a chest may be opened.
TimeSpan Remaining();
void Start();

}  // namespace lumora::ChestWait
