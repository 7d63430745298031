/*
 * Calendar arithmetic for daily and weekly rules. The functions that look for a coming day share
 * one helper for its start, and the others compare dates or pack them into a number.
 */
#include "core/time_util.h"

namespace lumora::TimeUtil {
namespace {

constexpr int kDaysPerWeek = 7;

DateTime StartOfDayAfter(DateTime input, int days) {
  // The fraction of the second is carried over: 10:20:30.250 leads to 00:00:00.250.
  return input.Date().AddDays(days) + TimeSpan(input.ticks() % TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime GetNextWeekday(DateTime input, DayOfWeek dayOfWeek) {
  const int ahead = static_cast<int>(dayOfWeek) - static_cast<int>(input.weekday());
  // From Friday to Monday `ahead` is -4, and adding 7 makes it 3 days. The same weekday gives 0,
  // which means today and not a week later.
  return StartOfDayAfter(input, (ahead + kDaysPerWeek) % kDaysPerWeek);
}

TimeSpan GetTimeSpan2NexWeekday(DateTime input, DayOfWeek dayOfWeek) {
  return GetNextWeekday(input, dayOfWeek) - input;
}

DateTime GetNextDay(DateTime input) { return StartOfDayAfter(input, 1); }

bool JudgeSameDay(DateTime left, DateTime right) { return left.Date() == right.Date(); }

bool IsNextDayDue(DateTime next, DateTime now) {
  // A `next` made by GetNextDay is at most a day ahead of its input. If it is further off, the
  // clock has gone back since, and it counts as due instead of keeping the caller waiting.
  return now >= next || next - now > TimeSpan::FromDays(1);
}

int DayCode(DateTime time) {
  constexpr int kYear = 10000, kMonth = 100;
  // The seventh of March 2000 gives 20000307, so a later day has a larger code.
  return time.year() * kYear + time.month() * kMonth + time.day();
}

}  // namespace lumora::TimeUtil
