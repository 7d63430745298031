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
  // A wait that ends further ahead was set by a clock that has since gone back, and would
  // otherwise keep the chest shut for as long.
  if (player.TreatureBoxNextOpenTime > now.AddMinutes(kLongestWaitMinutes)) {
    player.TreatureBoxNextOpenTime = now;
  }
  if (!TimeUtil::IsNextDayDue(player.TreatureBoxNextFreshTime, now)) return false;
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
