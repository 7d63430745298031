/*
 * Fills a reward cell with a character's avatar and shard count.
 */
#include "collection/shard_loot_interface.h"

#include "collection/shard_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(ShardLootInterface);

void ShardLootInterface::Describe(Fields& f) { f("_avt", _avt)("_num", _num); }

void ShardLootInterface::LoadShard(int indexChar, int num) {
  // Skin 0 is the first: character 4 asks for the sprite M5_S1.
  _avt->sprite = ShardManager::instance->SetSpriteAvatar(indexChar, 0);
  _num->text = fmt::format("x{}", num);
}

}  // namespace lumora
