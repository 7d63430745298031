/*
 * Names the group's alpha and its two touch switches to a Fields.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& f) {
  f("alpha", alpha)("interactable", interactable)("blocksTouches", blocksTouches);
}

}  // namespace lumora
