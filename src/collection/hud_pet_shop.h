// A pet's portrait, for any screen that shows one.
#pragma once

#include "engine/resources/asset.h"

namespace lumora {

class Sprite;
class SpriteAtlas;

class HudPetShop {
 public:
  // Null for a null atlas, or one that lacks the portrait.
  static Asset<Sprite> SetSpriteAvatar(int indexPet, const Asset<SpriteAtlas>& list);
};

}  // namespace lumora
