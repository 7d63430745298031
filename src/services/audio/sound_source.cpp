/*
 * Plays the cue named in the object's described fields, asking CharacterSoundPlay for the mute
 * flag on each call, so a changed switch counts from the next cue.
 */
#include "services/audio/sound_source.h"

#include "engine/scene/fields.h"
#include "services/audio/audio_manager.h"
#include "services/audio/character_sound_play.h"

namespace lumora {

LUMORA_COMPONENT(SoundSource);

void SoundSource::Describe(Fields& f) { f("cue", cue_); }

void SoundSource::Play() const {
  if (!CharacterSoundPlay::Instance().isMute) AudioManager::PlaySound(cue_);
}

}  // namespace lumora
