#include "meta/rewards/chest_wait.h"

#include <algorithm>

#include "core/net_time.h"
#include "core/time_util.h"
#include "data/save/player_record.h"

namespace lumora::ChestWait {
namespace {

constexpr int kFirstWaitMinutes = 5;
// Each day starts again from the first wait, so no wait the chest starts is longer than a day.
constexpr int kLongestWaitMinutes = 24 * 60;

}  // namespace

bool ResetIfNewDay() {
  auto& player = Player();
  const DateTime now = NetTime::NowCurrentTimeZone();
  // Moments further ahead than that were set by a clock that has since gone back, and would
  // otherwise keep the chest shut, or its wait from being short again, for as long.
  const DateTime latest = now.AddMinutes(kLongestWaitMinutes);
  if (player.TreatureBoxNextOpenTime > latest) player.TreatureBoxNextOpenTime = now;
  if (now < player.TreatureBoxNextFreshTime && player.TreatureBoxNextFreshTime <= latest) {
    return false;
  }
  player.TreatureBoxNextFreshTime = TimeUtil::GetNextDay(now);
  player.TreatureBoxCoolDownMin = kFirstWaitMinutes;
  return true;
}

TimeSpan Remaining() { return Player().TreatureBoxNextOpenTime - NetTime::NowCurrentTimeZone(); }

void Start() {
  int& minutes = Player().TreatureBoxCoolDownMin;
  minutes = std::min(minutes, kLongestWaitMinutes);
  Player().TreatureBoxNextOpenTime = NetTime::NowCurrentTimeZone().AddMinutes(minutes);
  minutes = std::min(minutes * 2, kLongestWaitMinutes);
}

}  // namespace lumora::ChestWait
