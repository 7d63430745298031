#include "collection/hud_pet_shop.h"

#include "collection/hud_character_3d_model.h"
#include "core/resources/sprite_pool.h"

namespace lumora {

Asset<Sprite> HudPetShop::SetSpriteAvatar(int indexPet, const Asset<SpriteAtlas>& list) {
  return SpritePool::Instance().GetSprite(list, HudCharacter3dModel::_this->GetPetAvatar(indexPet));
}

}  // namespace lumora
