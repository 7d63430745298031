/*
 * Registers the pickup record and binds its fields by name, with no logic of its own.
 */
#include "track/pickups/item_config.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(ItemConfig);

void ItemConfig::Describe(Fields& f) {
  f("_inRoad", _inRoad)("_typeItem", _typeItem)("_radius", _radius)("_ID", _ID);
  f("_rateStarID", _rateStarID);
}

}  // namespace lumora
