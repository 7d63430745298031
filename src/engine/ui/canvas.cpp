/*
 * Fits a layer of UI to the screen by scaling its object, then realigns the rects below it. This
 * happens on enabling and whenever the match is set.
 */
#include "engine/ui/canvas.h"

#include "engine/render/display.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace lumora {

LUMORA_COMPONENT(Canvas);

void Canvas::Describe(Fields& f) {
  f("order", order)("referenceSize", referenceSize)("match", match_);
}

void Canvas::OnEnable() {
  ui::AddCanvas(this);
  Fit();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Display::size() / referenceSize;
  // With ratios of 2 and 1.5, an unset match takes 1.5, so both reference sides fit.
  return match_ ? Lerp(ratio.x, ratio.y, *match_) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::size() const { return Display::size() / PixelsPerUnit(); }

void Canvas::SetMatch(float match) {
  match_ = match;
  Fit();
}

void Canvas::Fit() {
  // Divided by ui::PixelsPerUnit() because CollectShown multiplies by it again.
  if (!object()->Get<UiRect>())
    object()->SetLocalScale(Vec3(PixelsPerUnit() / ui::PixelsPerUnit()));
  UiRect::RealignTree(*object());
}

}  // namespace lumora
