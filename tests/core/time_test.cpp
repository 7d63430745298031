/*
 * Checks the network clock, calendar helpers and delayed calls without waiting on a real service.
 * The network tests answer from a loopback server while a scoped clock stands in for the device's.
 * Fetch sets the reply and the endpoint, then pumps the HTTP client until the request ends one way
 * or the other. The delay test runs scene frames under a changed time scale instead.
 */
#include "core/net_time.h"
#include "core/time_manager.h"
#include "core/time_util.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"
#include "support/scoped.h"

namespace lumora {
namespace {

constexpr char kDeviceTime[] = "2026-03-04T12:00:00Z";

class NetTimeTest : public testing::Test {
 protected:
  // The fetched time and the settings outlive a test, so both are put back for the next one.
  void TearDown() override {
    NetTime::Reset();
    *platform().settings = {};
  }

  // Returns the error lines of the fetch.
  std::string Fetch(int status, const std::string& body) {
    server.Reply(status, body);
    *platform().settings = Settings(Json::Object({{"timeUrl", server.Url()}}));
    // The callback sets this local by reference, so the pump must see the request end before the
    // function returns.
    bool finished = false;
    std::string problem;
    NetTime::RefreshDateTime([&] { finished = true; });
    EXPECT_TRUE(PumpUntil([&] {
      platform().http->Update();
      // Taking the errors empties their store, so the text is kept here both to end the wait and
      // to be returned. Waiting for the callback alone could run to the time limit when a fetch
      // fails.
      problem = errors.Take();
      return finished || !problem.empty();
    }));
    return problem;
  }

  ScopedClock clock{kDeviceTime};
  ScopedErrors errors;
  LoopbackServer server;
};

TEST_F(NetTimeTest, AfterAFetchOnlyTimeThatReallyPassesCounts) {
  EXPECT_EQ(Fetch(200, R"({"api":"a","v":"*","ret":["ok"],"data":{"t":"1700000000250"}})"), "");
  EXPECT_EQ(NetTime::Now().ToString(), "2023-11-14T22:13:20.25Z");
  // Moving the device's date must not move network time; only the 40 seconds that pass next count,
  // so 22:13:20.25 becomes 22:14:00.25.
  clock.Set("2030-01-01T00:00:00Z");
  clock.Advance(40);
  EXPECT_EQ(NetTime::Now().ToString(), "2023-11-14T22:14:00.25Z");
}

TEST_F(NetTimeTest, AFailedFetchLeavesTheDeviceClockInUse) {
  // The first reply has a readable time and fails by its status alone. The others arrive with
  // status 200 but hold no JSON, no time, or a time that is malformed or out of range.
  const std::pair<int, const char*> replies[] = {
      {500, R"({"data":{"t":"0"}})"},    {200, "<html>"},
      {200, R"({"data":{}})"},           {200, R"({"data":{"t":"12x"}})"},
      {200, R"({"data":{"t":"1e18"}})"}, {200, R"({"data":{"t":"-1"}})"},
      {200, R"({"data":{"t":"nan"}})"},
  };
  for (const auto& [status, body] : replies) {
    EXPECT_TRUE(Fetch(status, body).starts_with("获取网络时间失败2 ")) << body;
    // The clock stands still here, so an exact match shows that no part of the bad reply was taken
    // over.
    EXPECT_EQ(NetTime::Now().ToString(), kDeviceTime);
  }
}

TEST_F(NetTimeTest, WithoutAnEndpointNothingIsAskedOrLogged) {
  NetTime::RefreshDateTime();
  platform().http->Update();
  EXPECT_EQ(errors.Take(), "");
}

TEST(TimeUtil, FindsTheComingWeekdayAndComparesWholeDates) {
  const DateTime wednesday = DateTime(2026, 3, 4, 15, 30, 20).AddMilliseconds(250);
  const auto next = [&](DayOfWeek day) {
    return TimeUtil::GetNextWeekday(wednesday, day).ToString();
  };
  // A Wednesday asked for on a Wednesday is the same day, not a week later. Hours, minutes and
  // seconds are cleared, but the 250 milliseconds stay.
  EXPECT_EQ(next(DayOfWeek::Wednesday), "2026-03-04T00:00:00.25");
  EXPECT_EQ(next(DayOfWeek::Monday), "2026-03-09T00:00:00.25");
  EXPECT_TRUE(TimeUtil::JudgeSameDay(wednesday, {2026, 3, 4}));
  EXPECT_FALSE(TimeUtil::JudgeSameDay({2026, 3, 1}, {}));
}

TEST(TimeUtil, AWaitForTheNextDayIsOverWhenDueOrWhenItEndsMoreThanADayAhead) {
  const DateTime now(2026, 3, 4, 15, 30, 20);
  // Both edges matter: a wait that ends right now is due, one exactly a day ahead still holds, and
  // one second more makes it due. A clock set back can therefore not hold up a daily wait for
  // long.
  for (const auto& [next, due] : {std::pair{now, true},
                                  {now.AddSeconds(-1), true},
                                  {TimeUtil::GetNextDay(now), false},
                                  {now.AddDays(1), false},
                                  {now.AddDays(1).AddSeconds(1), true},
                                  {now.AddDays(400), true}}) {
    EXPECT_EQ(TimeUtil::IsNextDayDue(next, now), due) << next.ToString();
  }
}

using TimeManagerTest = SceneTest;

// Each delay writes its word into one string, which shows both whether and in which order they
// ran.
TEST_F(TimeManagerTest, APauseHoldsOnlyScaledDelays) {
  std::string calls;
  TimeManager& host = TimeManager::Instance();
  Time::SetScale(0);
  host.DelayedRunTimeCheck(
      TimeSpan::FromMilliseconds(600), [&] { calls += "scaled "; }, false);
  host.DelayedRunTimeCheck(
      TimeSpan::FromSeconds(1), [&] { calls += "real "; }, true);
  host.DelayedRunTimeCheck(
      {}, [&] { calls += "now "; }, true);
  // Stopping the host's coroutines must not cancel the pending delays. Even the empty delay has
  // not run yet, so a caller is never called back from inside its own request.
  host.StopAllCoroutines();
  EXPECT_EQ(calls, "");
  RunFor(2);
  EXPECT_EQ(calls, "now real ");
  Time::SetScale(1);
  // The scaled delay gained nothing during the two paused seconds and needs its full 0.6 seconds
  // now.
  RunFor(0.7);
  EXPECT_EQ(calls, "now real scaled ");
}

}  // namespace
}  // namespace lumora
