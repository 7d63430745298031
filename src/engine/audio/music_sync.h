// What the playing music tells those who keep time with it.
#pragma once

#include <cstdint>
#include <functional>

namespace lumora::audio {

// Flags: join them with | to ask for several.
enum SyncType : uint32_t { kBeat = 256, kGrid = 4096 };

struct SyncInfo {
  float beatSeconds = 0;
  float gridSeconds = 0;
};

using SyncCallback = std::function<void(SyncType, const SyncInfo&)>;

}  // namespace lumora::audio
