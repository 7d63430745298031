/*
 * Helpers for pointer handlers: one walks from the object up through its parents for a blocking
 * canvas group, the other maps pixels through world space into local space.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_space.h"

namespace lumora {

bool PointerHandler::GroupsAllowInteraction() const {
  for (const Object* at = object(); at; at = at->parent()) {
    const CanvasGroup* group = at->Get<CanvasGroup>();
    if (group && group->running() && !group->interactable) return false;
  }
  return true;
}

Vec2 PointerHandler::ToLocal(Vec2 pixel) const {
  return object()->InverseTransformPoint(ui::ScreenToWorld(pixel));
}

}  // namespace lumora
