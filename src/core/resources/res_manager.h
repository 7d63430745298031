// The game's one front to the resource store: assets by path, and sprites by atlas and name.
#pragma once

#include <concepts>
#include <string_view>

#include "core/singleton.h"
#include "engine/resources/asset.h"
#include "engine/scene/template.h"

namespace lumora {

class Sprite;

class ResManager : public Singleton<ResManager> {
 public:
  enum class AtlasType {
    COMMON,
    MAIN,
    SHOP,
    SMELT,
    MENU,
    LEVEL_BASE,
    DAILY_REWARD,
    CHARACTER_SHOP,
    CHARACTER_EFFECT,
    PROMOTION,
    PET,
  };

  // An Asset<T>, or for Object a template. A missing one is logged and gives null.
  template <class T>
  static auto LoadAsset(std::string_view resPath) {
    if constexpr (std::same_as<T, Object>) {
      return LoadTemplate(resPath);
    } else {
      return lumora::LoadAsset<T>(resPath);
    }
  }

  // A missing one is logged the first time and gives null.
  static Asset<Sprite> LoadSprite(AtlasType atlasName, std::string_view spriteName);

  // Loaded resources are kept for the life of the process, so there is nothing to free.
  static void CleanResouces() {}
};

}  // namespace lumora
