/*
 * Moves one coordinate of a rectangle's anchored position by a tween and leaves the other as it
 * is.
 */
#include "core/ui/widgets/slide.h"

#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

Tween Slide(Ref<UiRect> rect, int axis, float goal, float seconds, Ease ease) {
  // Without this, two tweens could write the same coordinate in turn.
  tween::Kill(rect);
  // Reads the position afresh on each call, so a change made meanwhile to the other axis is kept.
  const auto set = [rect, axis](float value) {
    Vec2 position = rect->anchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  return tween::Value(rect, rect->anchoredPosition()[axis], goal, seconds, set, ease);
}

}  // namespace

Tween SlideX(Ref<UiRect> rect, float x, float seconds, Ease ease) {
  return Slide(rect, 0, x, seconds, ease);
}

Tween SlideY(Ref<UiRect> rect, float y, float seconds, Ease ease) {
  return Slide(rect, 1, y, seconds, ease);
}

}  // namespace lumora
