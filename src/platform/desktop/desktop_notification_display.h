// Shows notifications through the desktop's notification service; silently not, without one.
#pragma once

#include <memory>

namespace lumora {

class NotificationDisplay;

std::unique_ptr<NotificationDisplay> MakeDesktopNotificationDisplay();

}  // namespace lumora
