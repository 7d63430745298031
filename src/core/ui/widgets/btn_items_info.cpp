/*
 * Registers the button's data component and exposes its fields by name; it has no behaviour of its
 * own.
 */
#include "core/ui/widgets/btn_items_info.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(BtnItemsInfo);

void BtnItemsInfo::Describe(Fields& f) {
  f("_itemsImage", _itemsImage)("_itemsNumText", _itemsNumText);
  f("_itemsNum", _itemsNum)("_itemsID", _itemsID);
}

}  // namespace lumora
