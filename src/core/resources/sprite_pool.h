// Remembers every sprite that was asked of an atlas, and every one that it lacked.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/resources/asset.h"

namespace lumora {

class Sprite;
class SpriteAtlas;

class SpritePool : public Singleton<SpritePool> {
 public:
  // Null for a null atlas, an empty name or a name that the atlas lacks.
  Asset<Sprite> GetSprite(const Asset<SpriteAtlas>& atlas, std::string_view spriteName);

 private:
  std::map<Asset<SpriteAtlas>, std::map<std::string, Asset<Sprite>>> atlas2Sprite;
};

}  // namespace lumora
