// Fills the platform in with the desktop's forms of its services.
#pragma once

namespace lumora {

class DataFolder;
struct Platform;

// The services that are files in the data folder: settings, preferences and the event log.
void UseDataFolder(Platform& services, const DataFolder& folder);

// The services for a person at the machine. Call it after UseDataFolder.
void UseDesktop(Platform& services);

}  // namespace lumora
