/*
 * Checks the desktop versions of the platform services against real files and a clock moved by
 * hand. The event log and the preferences are built anew for each call, so whatever carries over
 * has to come from disk.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "platform/desktop/file_crash_reports.h"
#include "platform/desktop/file_event_log.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/notification_schedule.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

TEST(FileEventLog, AppendsAcrossLaunchesAndRotatesAtItsLimit) {
  const TempFolder folder;
  const auto file = folder.path() / "events.jsonl";
  const std::string line = "{\"name\":\"e\",\"data\":{\"云\":25.0}}\n";
  for (int launch = 0; launch < 5; ++launch) {
    // The limit fits exactly two lines. Launches 1 and 2 fill the file, 3 and 4 fill it again, and
    // 5 stands alone once the second pair has replaced the first in events.jsonl.1.
    FileEventLog(file, 2 * line.size()).Send("e", "{\"云\":25.0}");
  }
  EXPECT_EQ(ReadFile(file), line);
  EXPECT_EQ(ReadFile(folder.path() / "events.jsonl.1"), line + line);
}

TEST(FilePreferences, OutliveTheProcessAndADamagedFile) {
  const TempFolder folder;
  const auto file = folder.path() / "preferences.json";
  // Text that does not parse, a root that is no object, and a value of the wrong type. Each reads
  // as the fallback and must not block the next write.
  for (const char* damage : {"{\"guide\":", "[1]", "{\"guide\":\"x\"}"}) {
    WriteFile(file, damage);
    EXPECT_EQ(FilePreferences(file).GetInt("guide", -1), -1) << damage;
    FilePreferences(file).SetInt("guide", 1);
    EXPECT_EQ(FilePreferences(file).GetInt("guide", -1), 1) << damage;
  }
}

TEST(FileCrashReportsDeathTest, AnUncaughtExceptionLeavesItsMessage) {
  const TempFolder folder;
  const auto crash = [&]() noexcept {
    FileCrashReports(folder.path() / "crash.txt").EnableExceptionHandler();
    try {
      throw std::runtime_error("the sky fell");
    } catch (...) {
      // Terminating inside the catch block keeps the exception current, so a terminate handler can
      // still reach its message.
      std::terminate();
    }
  };
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "the sky fell");
  EXPECT_NE(ReadFile(folder.path() / "crash.txt").value_or("").find("the sky fell"),
            std::string::npos);
}

struct TextDisplay : NotificationDisplay {
  explicit TextDisplay(std::string& shown) : shown(shown) {}
  void Show(int, const Notification& notification) override { shown += notification.text; }
  void Remove(int) override {}
  void RemoveAll() override {}
  // The schedule owns the display, so the text goes to a string of the test, which must be
  // declared before the schedule.
  std::string& shown;
};

TEST(NotificationSchedule, DeliversWhatIsDueAndAllowedAtThatMoment) {
  const auto clock = std::make_shared<VirtualClock>();
  Clock::Install(clock);
  std::string shown;
  NotificationSchedule schedule(std::make_unique<TextDisplay>(shown));
  bool allowed = false;
  schedule.mayDeliver = [&] { return allowed; };
  const auto shownAfter = [&](double seconds) {
    clock->Advance(seconds);
    schedule.Update();
    return std::exchange(shown, "");
  };

  const DateTime now = DateTime::LocalNow();
  schedule.Send({"", "a", now.AddSeconds(10), {}}, "");
  schedule.Send({"", "b", now.AddSeconds(20), {}}, "");
  schedule.Send({"", "c", now.AddSeconds(20), {}}, "");
  schedule.SendWithId({"", "r", now.AddSeconds(30), TimeSpan::FromSeconds(10)}, "", 4);
  // Due at 10 s while delivery is off, "a" is dropped and not kept back: it does not appear at 19
  // s either.
  EXPECT_EQ(shownAfter(10), "");
  allowed = true;
  EXPECT_EQ(shownAfter(9), "");
  EXPECT_EQ(shownAfter(1), "bc");
  // The jump from 20 s to 55 s passes the repeats of 30, 40 and 50, which show as one. The next
  // keeps the old beat and comes at 60, not 65.
  EXPECT_EQ(shownAfter(35), "r");
  EXPECT_EQ(shownAfter(4), "");
  EXPECT_EQ(shownAfter(1), "r");
  schedule.CancelAll();
  EXPECT_EQ(shownAfter(100), "");
  Clock::Install(nullptr);
}

}  // namespace
}  // namespace lumora
