/*
 * Turns an offset from local midnight into a fire time and hands the notification to the platform,
 * always on the one channel that EnableLocalNotification registers. A single reminder goes out
 * with no interval and no id. A repeating one carries both, so it can later be cancelled by that
 * id.
 */
#include "services/notifications/push_local_notification.h"

#include "platform/notifications.h"
#include "platform/platform.h"

namespace lumora {
namespace {

// Also the id and the name of the one channel.
constexpr char kAppTitle[] = "云端行客";

// Date() drops the time of day: at 15:00, a span of 36 hours gives noon tomorrow, not 03:00 on the
// day after that.
DateTime Today() { return DateTime::LocalNow().Date(); }

}  // namespace

void PushLocalNotification::EnableLocalNotification() {
  platform().notifications->RegisterChannel(
      {kAppTitle, kAppTitle, "推送", NotificationChannel::Importance::High});
}

void PushLocalNotification::AddNotificationWithDate(const std::string& body, DateTime firetime,
                                                    const std::string&, int) {
  platform().notifications->Send({kAppTitle, body, firetime, std::nullopt}, kAppTitle);
}

void PushLocalNotification::AddNotification(const std::string& body, TimeSpan timeSpan,
                                            const std::string& title, int id) {
  AddNotificationWithDate(body, Today() + timeSpan, title, id);
}

void PushLocalNotification::AddRepeatNotification(const std::string& body, TimeSpan timeSpan,
                                                  TimeSpan interval, const std::string&, int id) {
  platform().notifications->SendWithId({kAppTitle, body, Today() + timeSpan, interval}, kAppTitle,
                                       id);
}

void PushLocalNotification::ClearAllScheduleLocalNotification() {
  platform().notifications->CancelAll();
}

void PushLocalNotification::CancelNotification(int id) {
  platform().notifications->CancelScheduled(id);
}

void PushLocalNotification::CancelScheduleLocalNotification(int id) {
  platform().notifications->Cancel(id);
}

}  // namespace lumora
