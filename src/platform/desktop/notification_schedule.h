// Keeps notifications until their time. A desktop has nobody to leave them with, so they are shown
// only while the game runs.
#pragma once

#include <map>
#include <memory>

#include "platform/notifications.h"

namespace lumora {

// Puts a notification before the player.
class NotificationDisplay {
 public:
  virtual ~NotificationDisplay() = default;

  virtual void Show(int id, const Notification& notification) = 0;
  virtual void Remove(int id) = 0;
  virtual void RemoveAll() = 0;
};

// Without a display, notifications come due unseen.
class NotificationSchedule : public Notifications {
 public:
  explicit NotificationSchedule(std::unique_ptr<NotificationDisplay> display = nullptr)
      : display_(std::move(display)) {}

  // A desktop has no channels, so a notification needs none to be shown.
  void RegisterChannel(const NotificationChannel&) override {}
  int Send(const Notification& notification, const std::string& channel) override;
  void SendWithId(const Notification& notification, const std::string& channel, int id) override;
  void CancelScheduled(int id) override;
  void Cancel(int id) override;
  void CancelAll() override;
  void Update() override;

 private:
  // Far above the ids that callers choose.
  static constexpr int kFirstAssignedId = 1'000'000;

  std::unique_ptr<NotificationDisplay> display_;
  std::map<int, Notification> scheduled_;
  int nextId_ = kFirstAssignedId;
};

}  // namespace lumora
