/*
 * Builds the default services and passes each frame on to the four that have work to do in it.
 * Constructed without paths, the file-backed ones keep preferences in memory and drop events.
 */
#include "platform/platform.h"

#include "platform/desktop/file_event_log.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/local_remote_settings.h"
#include "platform/desktop/local_sdk.h"
#include "platform/desktop/notification_schedule.h"
#include "platform/http_client.h"
#include "platform/settings.h"
#include "platform/unattended.h"

namespace lumora {

Platform::Platform()
    : settings(std::make_unique<Settings>()),
      http(std::make_unique<HttpClient>()),
      sdk(std::make_unique<LocalSdk>(VideoEnding::Complete)),
      events(std::make_unique<FileEventLog>()),
      notifications(std::make_unique<NotificationSchedule>()),
      preferences(std::make_unique<FilePreferences>()),
      remoteSettings(std::make_unique<LocalRemoteSettings>()),
      popups(std::make_unique<UnattendedPopups>()),
      device(std::make_unique<UnattendedDevice>()),
      crashReports(std::make_unique<NoCrashReports>()) {}

// Defined here, where the service types are complete: the header only declares them, and
// unique_ptr cannot delete an incomplete type.
Platform::~Platform() = default;

void Platform::Update(float realSeconds) {
  http->Update();
  sdk->Update(realSeconds);
  notifications->Update();
  popups->Update();
}

Platform& platform() {
  // Built on the first call; later calls return the same object.
  static Platform services;
  return services;
}

}  // namespace lumora
