/*
 * Holds notifications by id and, at each Update, shows those whose time has come. One clock
 * reading serves the whole pass: repeats are moved beyond it, and whatever still lies at or before
 * it is erased.
 */
#include "platform/desktop/notification_schedule.h"

namespace lumora {

int NotificationSchedule::Send(const Notification& notification, const std::string& channel) {
  SendWithId(notification, channel, nextId_);
  return nextId_++;
}

void NotificationSchedule::SendWithId(const Notification& notification, const std::string&,
                                      int id) {
  scheduled_[id] = notification;
}

void NotificationSchedule::CancelScheduled(int id) { scheduled_.erase(id); }

void NotificationSchedule::Cancel(int id) {
  CancelScheduled(id);
  if (display_) display_->Remove(id);
}

void NotificationSchedule::CancelAll() {
  scheduled_.clear();
  if (display_) display_->RemoveAll();
}

void NotificationSchedule::Update() {
  if (scheduled_.empty()) return;
  const DateTime now = DateTime::LocalNow();
  for (auto& [id, notification] : scheduled_) {
    if (notification.fireTime > now) continue;
    if (display_ && (!mayDeliver || mayDeliver())) display_->Show(id, notification);
    // Repeats that were slept through are not made up for.
    if (const int64_t interval = notification.repeatInterval.value_or(TimeSpan()).ticks();
        interval > 0) {
      // Keeps the original rhythm: 25 ticks late with an interval of 10 gives now + 5, which is 30
      // after the first time. Exactly 20 late gives now + 10, so the new time lies after now and
      // survives the erase below.
      const int64_t late = (now - notification.fireTime).ticks();
      notification.fireTime = now + TimeSpan(interval - late % interval);
    }
  }
  std::erase_if(scheduled_, [&](const auto& entry) { return entry.second.fireTime <= now; });
}

}  // namespace lumora
