#include "meta/rewards/chest_wait.h"

#include "core/net_time.h"
#include "core/time_util.h"
#include "data/save/player_record.h"

namespace lumora::ChestWait {
namespace {

constexpr int kFirstWaitMinutes = 5;

}  // namespace

bool ResetIfNewDay() {
  const DateTime now = NetTime::NowCurrentTimeZone();
  if (now < Player().TreatureBoxNextFreshTime) return false;
  Player().TreatureBoxNextFreshTime = TimeUtil::GetNextDay(now);
  Player().TreatureBoxCoolDownMin = kFirstWaitMinutes;
  return true;
}

TimeSpan Remaining() { return Player().TreatureBoxNextOpenTime - NetTime::NowCurrentTimeZone(); }

void Start() {
  int& minutes = Player().TreatureBoxCoolDownMin;
  Player().TreatureBoxNextOpenTime = NetTime::NowCurrentTimeZone().AddMinutes(minutes);
  minutes *= 2;
}

}  // namespace lumora::ChestWait
