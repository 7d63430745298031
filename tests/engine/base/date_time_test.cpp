/*
 * Checks DateTime against an installed clock and device zone: reading the time, parsing and
 * writing texts, and arithmetic up to both ends of the range.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include "support/scoped.h"

namespace lumora {
namespace {

constexpr char kNow[] = "2026-03-04T20:30:05.25Z";
// Summer time runs from the second Sunday in March to the first in November.
constexpr char kZoneWithSummerTime[] = "EST5EDT,M3.2.0,M11.1.0";

TEST(DateTime, ReadsTheInstalledClockInTheDeviceZone) {
  ScopedClock clock(kNow, "CST-8");
  EXPECT_EQ(DateTime::UtcNow().ToString(), kNow);
  EXPECT_EQ(DateTime::UtcNow().weekday(), DayOfWeek::Wednesday);
  EXPECT_EQ(DateTime::LocalNow().ToString(), "2026-03-05T04:30:05.25+08:00");
  EXPECT_EQ(DateTime::LocalNow().ToUtc(), DateTime::UtcNow());
  // The subtraction compares the readings as they stand, 04:30 the next day and 20:30, although
  // both name the same moment.
  EXPECT_EQ((DateTime::LocalNow() - DateTime::UtcNow()).TotalHours(), 8) << "kinds are ignored";
}

TEST(DateTime, TextsSurviveReadingAndWriting) {
  ScopedClock clock(kNow, kZoneWithSummerTime);
  // The March texts lie on either side of the hour that is skipped, 01:59:59 and 03:00:00.
  for (const char* text :
       {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z", "2024-02-29T01:02:03.0000001",
        "2026-03-08T01:59:59-05:00", "2026-03-08T03:00:00-04:00", "2026-11-01T02:00:00-05:00"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // Another offset is turned into the device's zone: midnight at +05:30 is 18:30 UTC the day
  // before, or 14:30 at -04:00.
  EXPECT_EQ(DateTime::Parse("2026-07-01T00:00:00+05:30")->ToString(), "2026-06-30T14:30:00-04:00");
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text : {"", "2026-03-04", "2026-02-29T00:00:00", "0000-01-01T00:00:00",
                           "2026-03-04T24:00:00", "2026-03-04T12:00:00.", "2026-03-04T12:00:00+8",
                           "2026-03-04T12:00:00Zx", "2026-3-04T12:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ArithmeticIsExactAndStopsAtTheEnds) {
  EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(1772656205251).ToString(),
            "2026-03-04T20:30:05.251");
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::Max().AddHours(1e300), DateTime::Max());
}

}  // namespace
}  // namespace lumora
