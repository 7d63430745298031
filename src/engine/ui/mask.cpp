/*
 * Declares both masks as components and describes Mask's one field.
 */
#include "engine/ui/mask.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(RectMask);
LUMORA_COMPONENT(Mask);

void Mask::Describe(Fields& f) { f("showGraphic", showGraphic); }

}  // namespace lumora
