/*
 * The emitter that woke last replaces the one kept from before, whose object it destroys.
 */
#include "services/audio/global_audio_emitter.h"

#include "engine/scene/scene.h"

namespace lumora {

LUMORA_COMPONENT(GlobalAudioEmitter);

void GlobalAudioEmitter::Awake() {
  Destroy(current);
  current = object();
  KeepAlive(current);
}

}  // namespace lumora
