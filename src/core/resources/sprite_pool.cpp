/*
 * Searches an atlas once for each name and answers later requests from a map.
 */
#include "core/resources/sprite_pool.h"

#include "engine/ui/sprite.h"

namespace lumora {

Asset<Sprite> SpritePool::GetSprite(const Asset<SpriteAtlas>& atlas, std::string_view spriteName) {
  if (!atlas || spriteName.empty()) return nullptr;
  // The new entry starts as null and stays so if the search fails, so a missing name is neither
  // searched for nor logged again.
  const auto [entry, isNew] = atlas2Sprite[atlas].try_emplace(std::string(spriteName));
  if (isNew) {
    entry->second = atlas->Find(spriteName);
    if (!entry->second) log::Error("missing sprite '{}' in '{}'", spriteName, atlas->path());
  }
  return entry->second;
}

}  // namespace lumora
