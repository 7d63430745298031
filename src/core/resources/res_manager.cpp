/*
 * Finds the path of an atlas by its type, loads the atlas and leaves it to SpritePool to find and
 * remember the sprite. The enum's value is the index into the path table, so a new type needs its
 * path at the same position.
 */
#include "core/resources/res_manager.h"

#include "core/resources/sprite_pool.h"
#include "engine/ui/sprite.h"

namespace lumora {
namespace {

// In the order of AtlasType.
constexpr std::array _atlasType = {"Atlas/Common",
                                   "Atlas/Main",
                                   "Atlas/Shop",
                                   "Atlas/SmeltShop",
                                   "Atlas/Menu",
                                   "Atlas/LevelBase",
                                   "Atlas/DailyRewardUI",
                                   "Atlas/SpriteAvatarChar",
                                   "Atlas/CharacterEffect",
                                   "Atlas/SpritePromo",
                                   "Atlas/SpriteAvatarPet"};

}  // namespace

Asset<Sprite> ResManager::LoadSprite(AtlasType atlasName, std::string_view spriteName) {
  // PET, the last type, has the value 10 and takes the eleventh path. A value beyond the table
  // makes at() throw.
  const Asset<SpriteAtlas> atlas = LoadAsset<SpriteAtlas>(_atlasType.at(size_t(atlasName)));
  return SpritePool::Instance().GetSprite(atlas, spriteName);
}

}  // namespace lumora
