#include "collection/hud_avatar_character.h"

#include "core/resources/sprite_pool.h"
#include "data/config/config_util.h"

namespace lumora {

Asset<Sprite> HudAvatarCharacter::SetSpriteAvatar(int indexChar, int indexSkin,
                                                  const Asset<SpriteAtlas>& atlas) {
  return SpritePool::Instance().GetSprite(atlas, ConfigUtil::GetNameAvatar(indexChar, indexSkin));
}

}  // namespace lumora
