#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/log.h"

namespace lumora {
namespace {

// The game judges processors on a phone's scale, and a desktop core does about twice the work of a
// phone's in each cycle.
constexpr int kWorkPerCycle = 2;
constexpr int kAssumedMHz = 2000;
constexpr int kShaderLevelEs3 = 35;
constexpr int kDesktopGraphicsTier = 3;

int ProcessorMHz() {
  int kHz = 0;
  if (std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kHz && kHz > 0) {
    return kHz / 1000;
  }
  // Virtual machines tell only the present frequency.
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + (line.find(':') + 1));
  }
  return kAssumedMHz;
}

}  // namespace

DeviceFacts DesktopDevice::facts() const {
  // The system goes by name alone: the "-" in a kernel's release would pass for an API level.
  return {.processorMHz = ProcessorMHz() * kWorkPerCycle,
          .memoryMB = SDL_GetSystemRAM(),
          .shaderLevel = kShaderLevelEs3,
          .graphicsTier = kDesktopGraphicsTier,
          .system = SDL_GetPlatform()};
}

bool DesktopDevice::IsNetworkReachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void DesktopDevice::OpenWebPage(const std::string& url) {
  // The desktop's opener would as readily run a local file.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    log::Warn("\"{}\" is not a web address", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    log::Warn("Cannot open {}: {}", url, SDL_GetError());
  }
}

}  // namespace lumora
