// A character's portrait, for any screen that shows one.
#pragma once

#include "engine/resources/asset.h"

namespace lumora {

class Sprite;
class SpriteAtlas;

class HudAvatarCharacter {
 public:
  // Null for a null atlas, or one that lacks the portrait.
  static Asset<Sprite> SetSpriteAvatar(int indexChar, int indexSkin,
                                       const Asset<SpriteAtlas>& atlas);
};

}  // namespace lumora
