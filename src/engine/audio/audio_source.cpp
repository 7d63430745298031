/*
 * Posts the source's event when a collider that is not itself a trigger enters.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"

namespace lumora {

LUMORA_COMPONENT(AudioSource);

void AudioSource::OnTriggerEnter(Collider& other) {
  if (!mute && !other.trigger()) audio::Post(event);
}

}  // namespace lumora
