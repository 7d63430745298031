// The reminder policy: when to ask the player to subscribe, and whether a reminder may be shown.
#pragma once

#include <string>

#include "core/singleton.h"
#include "services/notifications/push_local_notification.h"

namespace lumora {

class NotificationManager : public Singleton<NotificationManager> {
 public:
  // Clears what earlier launches left, and ties delivery to the player's reminder switch.
  void Init();

  // Each opens the subscription dialog, at most once a day and until the player has accepted.
  void AskPrayPush();
  void AskTHPush();
  // The player accepted.
  void AskPushNotification();

  // Reminders for a player who stays away.
  void PushLocalNotify();
  void PushOneDay();
  void PushSecDay();
  void PushThrDay();
  void PushEveryDay();
  void PushTest();

  PushLocalNotification _pushLocalNotification;

 private:
  void Ask(const std::string& question);
};

}  // namespace lumora
