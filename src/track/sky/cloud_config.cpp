#include "track/sky/cloud_config.h"

#include "engine/render/render.h"
#include "track/sky/follow_character.h"

namespace lumora {
namespace {

constexpr int kHighestLevelWithoutHeavyLayers = 3;

}  // namespace

LUMORA_COMPONENT(CloudConfig);

void CloudConfig::Describe(Fields& f) {
  f("_star_1", _star_1)("_star_2", _star_2)("_cloud_1", _cloud_1)("_cloud_2", _cloud_2);
  f("_northernLight", _northernLight)("_cloudIce", _cloudIce);
}

std::array<Ref<FollowCharacter>, 6> CloudConfig::Layers() const {
  return {_star_1, _star_2, _cloud_1, _cloud_2, _cloudIce, _northernLight};
}

void CloudConfig::SwitchMap(WorldMap world) {
  _map = world;
  for (const auto& layer : Layers()) {
    layer->object()->SetActive(world == (layer == _cloudIce ? WorldMap::Ice : WorldMap::Mars));
  }
  ConfigQualitySetting(render::QualityLevel());
  ReloadTheme();
}

void CloudConfig::ConfigQualitySetting(int level) {
  const bool heavy = level > kHighestLevelWithoutHeavyLayers;
  if (_map == WorldMap::Ice) {
    _cloudIce->object()->SetActive(heavy);
  } else if (_map == WorldMap::Mars) {
    _star_1->object()->SetActive(heavy);
    _northernLight->object()->SetActive(heavy);
  }
}

void CloudConfig::SetFollow(bool value) {
  for (const auto& layer : Layers()) {
    if (layer->object()->activeSelf()) layer->SetFollow(value);
  }
}

void CloudConfig::ResumeFollowing() {
  for (const auto& layer : Layers()) layer->SetFollow(true);
}

void CloudConfig::SetUpdate() {
  for (const auto& layer : Layers()) layer->Follow();
}

}  // namespace lumora
