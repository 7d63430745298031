/*
 * Converts between tick counts, calendar fields, local time and text. The calendar constructor and
 * the arithmetic end in FromTicks(), which holds the count within the years 1 to 9999. Calendar
 * fields are worked out from the ticks when asked for. Zone offsets are not stored but looked up
 * from the system, so the text and the UTC form of a local value depend on the zone set at the
 * time of the call.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/clock.h"

namespace lumora {
namespace {

namespace chrono = std::chrono;

// From 0001-01-01, where ticks start, to 1970-01-01, where chrono and time_t start.
constexpr int64_t kDaysBefore1970 = 719'162;
// The last tick of 9999-12-31.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kFractionDigits = 7;

chrono::year_month_day CalendarDate(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

// Does not check the date; the caller can ask ok().
chrono::year_month_day CalendarDate(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

// How far local time is ahead of UTC at an instant, in whole minutes as the text form has it.
TimeSpan ZoneOffset(DateTime utc) {
  const std::time_t seconds =
      utc.ticks() / TimeSpan::kTicksPerSecond - kDaysBefore1970 * 24 * 60 * 60;
  std::tm local{};
  tzset();  // The zone may change while the app runs.
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

// The offset that a local reading was taken with. The second look-up settles readings that lie
// close to a change of daylight saving time.
TimeSpan OffsetOfLocal(DateTime local) { return ZoneOffset(local - ZoneOffset(local)); }

// Takes a text apart from the front, remembering whether all of it was as expected.
struct Scanner {
  bool Skip(char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  // Needs AtDigit() first, as an empty rest has no front character.
  int Digit() {
    const int digit = rest[0] - '0';
    rest.remove_prefix(1);
    return digit;
  }
  // Takes exactly this many digits, then the separator if there is one. A failure clears ok for
  // good, so a caller can read several fields and test once.
  int Number(int digits, int max, char separator = 0) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits) value = value * 10 + Digit();
    ok = ok && digits == 0 && value <= max && (!separator || Skip(separator));
    return value;
  }
  TimeSpan Fraction() {
    ok = ok && AtDigit();
    int64_t ticks = 0;
    // The unit shrinks before it is used: ".25" gives 2 * 1,000,000 + 5 * 100,000 ticks. From the
    // eighth digit on it is 0, so further digits are consumed but add nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond; AtDigit();) ticks += Digit() * (unit /= 10);
    return TimeSpan(ticks);
  }

  std::string_view rest;
  bool ok = true;
};

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t ticks_per_unit) {
  if (std::isnan(count)) return {};
  // One unit past the DateTime range: enough to take a date to either end, yet the product below
  // still fits 64 bits. Infinite counts become finite here too.
  const double limit = static_cast<double>(kMaxTicks / ticks_per_unit + 1);
  // Whole units are multiplied as integers: a double cannot hold every tick of a long span.
  double whole;
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticks_per_unit +
                  std::llround(fraction * static_cast<double>(ticks_per_unit)));
}

// A day past the end of its month rolls over: 30 February 2026 becomes 2 March. The month must be
// from 1 to 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  const int64_t days =
      chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count() + kDaysBefore1970;
  *this = FromTicks(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                        minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond,
                    kind);
}

DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
  DateTime result;
  result.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  result.kind_ = kind;
  return result;
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

// The wall clock counts from 1970 and ticks from year 1, so the epoch is added.
DateTime DateTime::UtcNow() { return UnixEpoch(Kind::Utc) + TimeSpan(Clock::Get().WallTicks()); }

int DateTime::year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::month() const { return static_cast<unsigned>(CalendarDate(ticks_).month()); }
int DateTime::day() const { return static_cast<unsigned>(CalendarDate(ticks_).day()); }

// Day 0 gives (0 + 1) % 7 = 1, which is Monday only while the enumeration starts with Sunday at 0.
DayOfWeek DateTime::weekday() const {
  // The first day of year 1 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocal() const {
  if (kind_ == Kind::Local) return *this;
  // The reading is UTC here, so one look-up is enough; ToUtc() starts from a local one and needs
  // OffsetOfLocal().
  return FromTicks(ticks_ + ZoneOffset(*this).ticks(), Kind::Local);
}

DateTime DateTime::ToUtc() const {
  if (kind_ == Kind::Utc) return *this;
  return FromTicks(ticks_ - OffsetOfLocal(*this).ticks(), Kind::Utc);
}

std::string DateTime::ToString() const {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(),
                                 hour(), minute(), second());
  if (const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond) {
    // Padding to seven digits keeps the place value: 500 ticks give ".0000500", then ".00005".
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ == Kind::Utc) text += 'Z';
  if (kind_ == Kind::Local) {
    const TimeSpan offset = OffsetOfLocal(*this);
    // Both components are negative west of UTC, so the sign is written once, which also keeps it
    // in "-00:30".
    text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.hours()),
                        std::abs(offset.minutes()));
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in{text};
  const int year = in.Number(4, 9999, '-');
  const int month = in.Number(2, 12, '-');
  const int day = in.Number(2, 31, 'T');
  const int hour = in.Number(2, 23, ':');
  const int minute = in.Number(2, 59, ':');
  const int second = in.Number(2, 59);
  // Year 0 and 30 February pass the limits above, and the constructor would not refuse them.
  if (!in.ok || year < 1 || !CalendarDate(year, month, day).ok()) return std::nullopt;

  DateTime result(year, month, day, hour, minute, second);
  if (in.Skip('.')) result = result + in.Fraction();
  if (in.Skip('Z')) {
    result.kind_ = Kind::Utc;
  } else if (const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0) {
    const int hours = in.Number(2, 23, ':');
    const int minutes = in.Number(2, 59);
    // Taking the offset away leaves a UTC reading of unspecified kind, which ToLocal() takes as
    // UTC: 12:00+08:00 becomes 04:00, then the device's local time.
    result = result.AddMinutes(-sign * (hours * 60 + minutes)).ToLocal();
  }
  if (!in.ok || !in.rest.empty()) return std::nullopt;
  return result;
}

}  // namespace lumora
