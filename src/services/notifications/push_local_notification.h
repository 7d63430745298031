// Builds the game's notifications and hands them to the device. All carry the game's name as their
// title, so the `title` arguments go unused, as do the ids of those that do not repeat.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace lumora {

class PushLocalNotification {
 public:
  void EnableLocalNotification();

  // `firetime` is local time; `timeSpan` counts from the start of today.
  void AddNotificationWithDate(const std::string& body, DateTime firetime, const std::string& title,
                               int id);
  void AddNotification(const std::string& body, TimeSpan timeSpan, const std::string& title,
                       int id);
  void AddRepeatNotification(const std::string& body, TimeSpan timeSpan, TimeSpan interval,
                             const std::string& title, int id);

  void ClearAllScheduleLocalNotification();
  // Cancels one that is still to come.
  void CancelNotification(int id);
  // Cancels one that is still to come or already shown.
  void CancelScheduleLocalNotification(int id);
  void ClearRemoteNotifications() {}
  void UnregisterForRemoteNotifications() {}
};

}  // namespace lumora
