// Calendar dates and spans of time, both counted in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr int64_t ticks() const { return ticks_; }

  // The components, as a clock shows them. All are negative in a negative span.
  int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  // The whole span in one unit.
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan Of(double count, int64_t ticks_per_unit);

  int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar reading between the years 1 and 9999, and the kind of clock it was read from.
// Comparisons and differences use the reading alone and ignore the kind. Arithmetic stops at the
// ends of the range.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  // 0001-01-01 00:00:00, the earliest value.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           Kind kind = Kind::Unspecified);
  static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified);
  static DateTime UnixEpoch(Kind kind = Kind::Unspecified) { return {1970, 1, 1, 0, 0, 0, kind}; }
  static DateTime Max();

  // The device's clock, which the player can set.
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }

  // Reads what ToString() writes. A text with an offset gives that instant in local time.
  static std::optional<DateTime> Parse(std::string_view text);
  // "2026-03-04T12:00:00.25", followed by "Z" for UTC or an offset such as "+08:00" for local time.
  std::string ToString() const;

  constexpr int64_t ticks() const { return ticks_; }
  constexpr Kind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return TimeOfDay().hours(); }
  int minute() const { return TimeOfDay().minutes(); }
  int second() const { return TimeOfDay().seconds(); }
  DayOfWeek weekday() const;

  // The midnight at which this day began, and the time since.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // An unspecified reading is taken to be of the other kind.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace lumora
