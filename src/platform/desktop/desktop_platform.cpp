/*
 * Fills the platform's services in two steps. The first records the data folder and opens the
 * services that are files in it; the second adds those that deal with the person and the machine,
 * and takes the folder's path from the first.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/data_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notification_display.h"
#include "platform/desktop/desktop_popups.h"
#include "platform/desktop/file_crash_reports.h"
#include "platform/desktop/file_event_log.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/local_remote_settings.h"
#include "platform/desktop/local_sdk.h"
#include "platform/desktop/notification_schedule.h"
#include "platform/platform.h"

namespace lumora {

void UseDataFolder(Platform& services, const DataFolder& folder) {
  services.dataFolder = folder.path();
  *services.settings = Settings::Load(folder.File("settings.json"));
  // Built on the settings object that has just been loaded, so the load has to come before it.
  services.remoteSettings = std::make_unique<LocalRemoteSettings>(*services.settings);
  services.preferences = std::make_unique<FilePreferences>(folder.File("preferences.json"));
  services.events = std::make_unique<FileEventLog>(folder.File("events.jsonl"));
}

void UseDesktop(Platform& services) {
  services.sdk = std::make_unique<LocalSdk>(VideoEnding::ByPlayer);
  services.notifications = std::make_unique<NotificationSchedule>(MakeDesktopNotificationDisplay());
  services.popups = std::make_unique<DesktopPopups>();
  services.device = std::make_unique<DesktopDevice>();
  // Needs dataFolder to be set: with an empty one this would be crash.txt in the working
  // directory.
  services.crashReports = std::make_unique<FileCrashReports>(services.dataFolder / "crash.txt");
}

}  // namespace lumora
