// Date sums for the daily and weekly rules.
#pragma once

#include "engine/base/date_time.h"

namespace lumora::TimeUtil {

// The start of the coming such weekday, which is `input`'s own day when that is one. The fraction
// of `input`'s second stays, so compare results by their Date().
DateTime GetNextWeekday(DateTime input, DayOfWeek dayOfWeek);
// Negative when `input` falls on that weekday.
TimeSpan GetTimeSpan2NexWeekday(DateTime input, DayOfWeek dayOfWeek);
// The start of the day after `input`'s; here too the fraction of the second stays.
DateTime GetNextDay(DateTime input);
bool JudgeSameDay(DateTime left, DateTime right);
// Whether a wait for the next day, which ends at `next`, is over at `now`. No such wait ends more
// than a day ahead: one that does was set by a clock that has since gone back, and is over.
bool IsNextDayDue(DateTime next, DateTime now);
// The day of `time` as one number, yyyymmdd.
int DayCode(DateTime time);

}  // namespace lumora::TimeUtil
