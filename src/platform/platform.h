// The one place through which the game reaches what a device and its store provide.
#pragma once

#include <filesystem>
#include <memory>

namespace lumora {

class CrashReports;
class Device;
class EventLog;
class GameSdk;
class HttpClient;
class Notifications;
class Popups;
class Preferences;
class RemoteSettings;
class Settings;

// A full set of services. It starts with forms that touch nothing outside the process, which is
// what unit tests want; the application replaces them as it starts.
struct Platform {
  Platform();
  ~Platform();

  // Delivers the answers that have come due. Runs once a frame, whatever the time scale.
  void Update(float realSeconds);

  std::filesystem::path dataFolder;  // Empty until the application has claimed one.
  std::unique_ptr<Settings> settings;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<GameSdk> sdk;
  std::unique_ptr<EventLog> events;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<RemoteSettings> remoteSettings;
  std::unique_ptr<Popups> popups;
  std::unique_ptr<Device> device;
  std::unique_ptr<CrashReports> crashReports;
};

Platform& platform();

}  // namespace lumora
