/*
 * Makes a decorating effect inside its placeholder, reuses it on later calls and matches its sound
 * to the player's setting. At the lowest quality InitPrefab returns before touching anything.
 */
#include "track/roads/obstacle_gen_model_partical_system.h"

#include "data/save/player_record.h"
#include "engine/audio/audio_source.h"
#include "services/quality/quality_manager.h"
#include "track/roads/placeholder.h"
#include "track/theme/texture_manager.h"

namespace lumora {

LUMORA_COMPONENT(ObstacleGenModelParticalSystem);

void ObstacleGenModelParticalSystem::Describe(Fields& f) {
  f("ModelGen", ModelGen)("Scale", Scale);
}

Ref<Object> ObstacleGenModelParticalSystem::InitPrefab() {
  if (QualityManager::Instance().currentQualityLevel == QualityManager::kLow) return {};
  if (ModelGen && !objectGen) {
    if (const Ref<Object> local = TextureManager::Instance->HasReplaceObject(ModelGen)) {
      // The replacement is stored over the template, so an effect made again after DestroyPrefab
      // starts from it.
      ModelGen = local;
    }
    objectGen = Instantiate(ModelGen, object());
  }
  if (objectGen) {
    SeatInPlaceholder(*objectGen, Scale);
    SoundSandEffect = objectGen->GetInChildren<AudioSource>();
  }
  // A newly made source doesn't know the player's sound setting yet, so it is applied here.
  ConfigSoundDecord();
  return objectGen;
}

void ObstacleGenModelParticalSystem::ConfigSoundDecord() {
  if (SoundSandEffect) SoundSandEffect->mute = !Player().isSoundOn;
}

void ObstacleGenModelParticalSystem::DestroyPrefab() { EmptyPlaceholder(objectGen); }

}  // namespace lumora
