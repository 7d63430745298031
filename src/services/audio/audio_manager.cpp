/*
 * Passes each name straight to the engine, including the two music events.
 */
#include "services/audio/audio_manager.h"

#include "engine/audio/audio.h"

namespace lumora {

uint32_t AudioManager::PlaySound(std::string_view soundName) { return audio::Post(soundName); }

}  // namespace lumora
