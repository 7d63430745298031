/*
 * Asks the material pool for one drop per spot, passing on the road's segment index, then hides
 * its own object. The pool and the texture manager must both exist before Init runs.
 */
#include "track/pickups/map_items_group.h"

#include "track/pickups/map_items_pool.h"
#include "track/pool_lists.h"
#include "track/theme/texture_manager.h"

namespace lumora {

LUMORA_COMPONENT(MapItemsGroup);

void MapItemsGroup::Describe(Fields& f) {
  f("MagnusRadius", MagnusRadius)("IsEnableTrickShotGold", IsEnableTrickShotGold);
  f("MapItemsPosList", MapItemsPosList);
}

void MapItemsGroup::Init(int segmentIndex) {
  MapIndex = TextureManager::Instance->GetMapIndex();
  for (const Vec3& spot : pool::Spots(*object(), MapItemsPosList)) {
    MapItemsPool::_this->SpawnMapItems(spot, segmentIndex);
  }
  object()->SetActive(false);
}

}  // namespace lumora
