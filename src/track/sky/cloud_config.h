// Holds the layers of the sky that travel with the runner, and shows those of the current world.
#pragma once

#include <array>

#include "track/theme/switch_materials.h"

namespace lumora {

class FollowCharacter;

class CloudConfig : public Component {
 public:
  static inline Ref<CloudConfig> Instance;

  void Describe(Fields& f) override;

  void SwitchMap(WorldMap world);
  void ConfigQualitySetting(int level);
  void ReloadTheme() { switches_.Reload(*object()); }
  // For the layers that are shown.
  void SetFollow(bool value);
  // At the start of a run, for the hidden layers too: a gate may yet bring them out.
  void ResumeFollowing();
  // Puts the layers in their places at once.
  void SetUpdate();

  Ref<FollowCharacter> _star_1, _star_2, _cloud_1, _cloud_2, _northernLight, _cloudIce;

 private:
  void Awake() override { Instance = this; }
  std::array<Ref<FollowCharacter>, 6> Layers() const;

  WorldMap _map = WorldMap::Mars;
  MaterialSwitches switches_;
};

}  // namespace lumora
