// Sound by name: banks define events, the game posts them, and state groups choose the music.
// Everything here, the music's callbacks included, happens on the main thread.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/music_sync.h"

namespace lumora {

class AudioOutput;

namespace audio {

// Forgets all banks, states and music, and plays through `output` from now on; null is silence.
void Reset(std::unique_ptr<AudioOutput> output);
// For while the application is in the background.
void SetSilent(bool silent);

// Adds the events of the SoundBank "Sounds/<name>".
void LoadBank(std::string_view name);
// Returns the playing id, or 0 when no loaded bank has such an event. An event that starts music
// reports the kinds of point in `syncTypes` to `onSync` for as long as the music plays.
uint32_t Post(std::string_view event, uint32_t syncTypes = 0, SyncCallback onSync = {});
void SetState(std::string_view group, std::string_view state);

// For the frame loop.
void Update(float realSeconds);

}  // namespace audio
}  // namespace lumora
