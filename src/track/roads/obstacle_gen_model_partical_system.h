// A placeholder for an effect that decorates a road, such as a sandfall.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class AudioSource;

class ObstacleGenModelParticalSystem : public Component {
 public:
  void Describe(Fields& f) override;
  // Makes nothing at the lowest quality.
  Ref<Object> InitPrefab();
  void ConfigSoundDecord();
  void DestroyPrefab();

  Ref<Object> ModelGen;
  Vec3 Scale{1};
  Ref<Object> objectGen;

 private:
  Ref<AudioSource> SoundSandEffect;
};

}  // namespace lumora
