// Reminders that the device shows at a set time.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace lumora {

struct NotificationChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local time
  std::optional<TimeSpan> repeatInterval;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules under an id of the service's choosing, and returns it.
  virtual int Send(const Notification& notification, const std::string& channel) = 0;
  // Schedules under `id`, in place of whatever had that id.
  virtual void SendWithId(const Notification& notification, const std::string& channel, int id) = 0;
  virtual void CancelScheduled(int id) = 0;
  // These two also take down what is already shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  virtual void Update() {}

  // Asked as each notification comes due; one that is refused is dropped.
  std::function<bool()> mayDeliver;
};

}  // namespace lumora
