// The form in which sounds are baked and mixed, so that loading one converts nothing.
#pragma once

namespace lumora::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

}  // namespace lumora::audio
