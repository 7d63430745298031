/*
 * Pairs a network timestamp with the monotonic tick count read as the reply is handled, and works
 * out the current time by adding the ticks gone by since. A refresh sends the request, and its
 * callback replaces the pair. With no pair, before a success or after a reset, readers get the
 * device's time. A failed refresh leaves an earlier pair in force.
 */
#include "core/net_time.h"

#include <charconv>

#include "core/time_util.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace lumora {
namespace {

constexpr char kUrlSetting[] = "timeUrl";

struct Fetch {
  DateTime now;
  int64_t monotonicTicks;  // At that moment.
};
std::optional<Fetch> fetched;

// The reply is {"data": {"t": "<milliseconds since 1970>"}, ...}. Throws when it is anything else.
DateTime ReadReply(const HttpResponse& response) {
  if (!response.ok()) throw Fault(response.Problem());
  const Json t = Json::Parse(response.body)["data"]["t"];
  // A bare number is accepted as well as a string: it is turned back into text for the same
  // parser.
  const std::string text = t.IsString() ? t.AsString() : t.Dump();
  const char* const end = text.data() + text.size();
  double milliseconds = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, milliseconds);

  const DateTime origin = DateTime::UnixEpoch(DateTime::Kind::Utc);
  // Checked before the milliseconds are added to the origin. A NaN fails the comparisons, so it is
  // refused too.
  const bool inRange =
      milliseconds >= 0 && milliseconds < (DateTime::Max() - origin).TotalMilliseconds();
  // Parsing stops at the first character that does not fit, so `stop` must have reached the end:
  // "12ab" is refused.
  if (error != std::errc() || stop != end || !inRange)
    throw Fault("the reply holds no usable \"t\"");
  return origin.AddMilliseconds(milliseconds);
}

}  // namespace

void NetTime::RefreshDateTime(std::function<void()> onFinished) {
  const std::string url = platform().settings->String(kUrlSetting);
  // With no service named, nothing is sent and `onFinished` is not called.
  if (url.empty()) return;
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    log::Error("获取网络时间失败1 the setting \"{}\" is no web address", kUrlSetting);
    return;
  }
  platform().http->Send(HttpRequest::Get(url), [onFinished](const HttpResponse& response) {
    try {
      // A throw from ReadReply comes before the assignment, so the old pair survives it.
      fetched = Fetch{ReadReply(response), Clock::Get().MonotonicTicks()};
    } catch (const std::exception& problem) {
      log::Error("获取网络时间失败2 {}", problem.what());
      return;
    }
    log::Info("time2 {}", fetched->now.ToString());
    if (onFinished) onFinished();
  });
}

DateTime NetTime::Now() {
  if (!fetched) return DateTime::UtcNow();
  // A reply of 12:00:00 that came five seconds' worth of ticks ago gives 12:00:05, whatever the
  // device's clock says.
  return fetched->now + TimeSpan(Clock::Get().MonotonicTicks() - fetched->monotonicTicks);
}

bool NetTime::IsToday(DateTime local) {
  return TimeUtil::JudgeSameDay(local, NowCurrentTimeZone());
}

void NetTime::Reset() { fetched.reset(); }

}  // namespace lumora
