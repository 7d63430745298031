/*
 * Loads a world's look and checks that its day can be played. DescribeLook names the fields shared
 * by the asset and the component, and Describe adds those of the asset alone. Read fills them from
 * the node and then tests the sky and the lighting hours that SunFollow will run through.
 */
#include "track/theme/texture_controller_params.h"

#include "engine/render/material.h"
#include "track/decor/auto_obstacle.h"
#include "track/theme/names.h"

namespace lumora {

LUMORA_ASSET(TextureControllerParams);
LUMORA_COMPONENT(TextureController);

void WorldLook::ListMaterial::Describe(Fields& f) {
  f("_material", _material)("_stringObj", _stringObj);
}

// Only the fragments are lowered, so the caller must pass a name already in lower case. An empty
// list takes nothing, while an empty fragment takes every name.
bool WorldLook::ListMaterial::Takes(std::string_view name) const {
  return std::ranges::any_of(_stringObj, [&](const std::string& fragment) {
    return name.find(LowerCase(fragment)) != name.npos;
  });
}

void WorldLook::DescribeLook(Fields& f) {
  f("_map", _map)("_roadBegin", _roadBegin)("_replace", _replace)("_platform", _platform);
  f("_portal", _portal)("_decord", _decord)("_island", _island)("_islandHole", _islandHole);
  f("_mountain", _mountain)("_leafAlpha", _leafAlpha);
  f("_skyBoxMaterial", _skyBoxMaterial)("_skyBoxSetting", _skyBoxSetting);
}

void TextureControllerParams::Describe(Fields& f) {
  DescribeLook(f);
  f("_roadToUnlock", _roadToUnlock)("_tileHead", _tileHead)("_listSideDecors", _listSideDecors);
  f("_listOnGround", _listOnGround)("_listFarDecors", _listFarDecors);
  f("_numSpawnInRoad_FarDecors", _numSpawnInRoad_FarDecors);
  f("_minExtentSize_FarDecors", _minExtentSize_FarDecors);
  f("_maxExtentSize_FarDecors", _maxExtentSize_FarDecors);
  f("_SunMoonOffset_Y", _SunMoonOffset_Y)("_sunMoonBehaviour", _sunMoonBehaviour);
}

void TextureControllerParams::Read(const Node& node) {
  Fields::Of(*this).Load(node, nullptr);
  const auto& day = _skyBoxSetting.listSetting;
  if (!_skyBoxMaterial) node.Fail("a world needs a sky");
  if (day.size() < SunFollow::kSettingCount) node.Fail("a world needs five lighting settings");
  // The size check has to come first, as taking four from a shorter list is undefined. The fourth
  // hour must be exactly 24, the value that EnterSetting turns into second 0; equal neighbours
  // pass, and the fifth hour is not checked.
  const auto cycle = std::span(day).first(SunFollow::kSettingCount - 1);
  if (cycle.back().TimeTarget != 24 ||
      !std::ranges::is_sorted(cycle, {}, &SunFollow::EnvironmentLighting::TimeTarget)) {
    node.Fail("the hours of the first four lighting settings must ascend to 24");
  }
}

}  // namespace lumora
