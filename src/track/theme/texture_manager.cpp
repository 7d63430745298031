/*
 * Chooses the look of a world and answers questions from it. LoadTexture sets the current look,
 * and the getters read it through look(), so it must run before they give a world's own values.
 */
#include "track/theme/texture_manager.h"

#include "data/save/player_record.h"

namespace lumora {

LUMORA_COMPONENT(TextureManager);

void TextureManager::LoadTexture(WorldMap world) {
  log::Info("!!!!!!!!!!!!{}", EnumName(world));
  _textureController = GetTextureParamsByTheme(world);
}

Asset<TextureControllerParams> TextureManager::GetTextureParamsByTheme(WorldMap world) const {
  // Empty slots are skipped, and the first look for a world wins.
  for (const auto& params : _params) {
    if (params && params->_map == world) return params;
  }
  return nullptr;
}

int TextureManager::GetMapIndex() const {
  using enum WorldMap;
  // The position is the answer, so Jungle gives 3; reordering the list renumbers the materials.
  constexpr std::array kByMaterial{Mars, Ice, Light, Jungle, Volcano, Dark};
  const auto found = std::ranges::find(kByMaterial, Player().CurrentTheme());
  return found == kByMaterial.end() ? 0 : int(found - kByMaterial.begin());
}

Ref<Object> TextureManager::HasReplaceObject(const Object* object) const {
  for (const auto& pair : look()._replace) {
    if (pair._object.get() == object) return pair._replace;
  }
  return {};
}

void TextureManager::GetSkyBoxSetting(WorldMap,
                                      std::vector<SunFollow::EnvironmentLighting>& list) const {
  // The world argument is unused: the current look decides. Without one, the list keeps its old
  // entries.
  const auto& settings = look()._skyBoxSetting.listSetting;
  std::copy_n(settings.begin(), std::min({SunFollow::kSettingCount, settings.size(), list.size()}),
              list.begin());
}

const TextureControllerParams& TextureManager::look() const {
  // Static, so the reference returned stays valid.
  static const TextureControllerParams none;
  return _textureController ? *_textureController : none;
}

}  // namespace lumora
