/*
 * Both banks load before the music is posted, and the post asks for beat and grid callbacks, which
 * BeatManager uses to time the coin sounds.
 */
#include "services/audio/audio_init.h"

#include "engine/audio/audio.h"
#include "services/audio/beat_manager.h"

namespace lumora {

LUMORA_COMPONENT(AudioInit);

void AudioInit::Init() {
  audio::LoadBank("Music");
  audio::LoadBank("SFX");
  audio::Post("Music_Play", audio::kBeat | audio::kGrid,
              std::bind_front(&BeatManager::BeatCallback, &BeatManager::Instance()));
}

}  // namespace lumora
