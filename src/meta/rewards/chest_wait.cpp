#include "meta/rewards/chest_wait.h"

#include "core/net_time.h"
#include "data/save/player_record.h"

namespace lumora::ChestWait {
namespace {

constexpr int kFirstWaitMinutes = 5;

}  // namespace

void ResetIfNewDay() {
  const DateTime now = NetTime::NowCurrentTimeZone();
  if (now < Player().TreatureBoxNextFreshTime) return;
  const int secondsToday = (now.hour() * 60 + now.minute()) * 60 + now.second();
  Player().TreatureBoxNextFreshTime = now.AddDays(1).AddSeconds(-secondsToday);
  Player().TreatureBoxCoolDownMin = kFirstWaitMinutes;
}

TimeSpan Remaining() { return Player().TreatureBoxNextOpenTime - NetTime::NowCurrentTimeZone(); }

void Start() {
  int& minutes = Player().TreatureBoxCoolDownMin;
  Player().TreatureBoxNextOpenTime = NetTime::NowCurrentTimeZone().AddMinutes(minutes);
  minutes *= 2;
}

}  // namespace lumora::ChestWait
