/*
 * Shows notifications through libnotify and keeps a handle to each one shown, filed under the
 * game's id, so that it can be closed later. Without a message bus or a working library, Show does
 * nothing.
 */
#include "platform/desktop/desktop_notification_display.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/notification_schedule.h"

namespace lumora {
namespace {

// Asked first because the library, finding no bus, would stall the frame trying to launch one.
bool HasMessageBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  // Without an address in the environment, a socket named bus in the runtime folder counts too.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

class DesktopNotificationDisplay : public NotificationDisplay {
 public:
  void Show(int id, const Notification& notification) override {
    if (!HasMessageBus() || !notify_init("Lumora")) return;
    // An id has one bubble at most, so the old one is closed before its successor appears.
    Remove(id);
    Bubble bubble(
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr));
    // A bubble that could not be shown is not kept, and is released on return.
    if (notify_notification_show(bubble.get(), nullptr)) shown_[id] = std::move(bubble);
  }

  void Remove(int id) override {
    // Taking the entry out of the map first keeps the handle alive until the close is done; an
    // unknown id does nothing.
    if (const auto shown = shown_.extract(id)) {
      notify_notification_close(shown.mapped().get(), nullptr);
    }
  }

  void RemoveAll() override {
    while (!shown_.empty()) Remove(shown_.begin()->first);
  }

 private:
  struct Release {
    void operator()(NotifyNotification* bubble) const { g_object_unref(bubble); }
  };
  using Bubble = std::unique_ptr<NotifyNotification, Release>;

  std::map<int, Bubble> shown_;
};

}  // namespace

std::unique_ptr<NotificationDisplay> MakeDesktopNotificationDisplay() {
  return std::make_unique<DesktopNotificationDisplay>();
}

}  // namespace lumora
