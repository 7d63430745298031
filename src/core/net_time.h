// The clock that the game's timers and daily rules follow. Once the time has been fetched from the
// network, setting the device's clock no longer moves it.
#pragma once

#include <functional>

#include "engine/base/date_time.h"

namespace lumora {

class NetTime {
 public:
  // Asks the timestamp service that the settings name, if they name one, and returns at once.
  // `onFinished` runs on the main thread, and only after a success.
  static void RefreshDateTime(std::function<void()> onFinished = {});

  // In UTC: the device's time until a fetch has succeeded.
  static DateTime Now();
  static DateTime NowCurrentTimeZone() { return Now().ToLocal(); }
  // Whether a local time falls on the current local day.
  static bool IsToday(DateTime local);

  // Goes back to the device's time.
  static void Reset();
};

}  // namespace lumora
