/*
 * Converts between screen pixels and canvas units by one shared scale.
 */
#include "engine/ui/ui_space.h"

#include "engine/render/display.h"

namespace lumora::ui {

float PixelsPerUnit() {
  const Vec2 ratio = Display::size() / kReferenceSize;
  // The smaller ratio makes both axes fit: 540 by 1200 pixels give 0.5, hence 1080 by 2400 units.
  return std::min(ratio.x, ratio.y);
}

Vec2 ScreenSize() { return Display::size() / PixelsPerUnit(); }

Vec3 ScreenToWorld(Vec2 pixel) { return {(pixel - Display::size() / 2.f) / PixelsPerUnit(), 0}; }

Vec2 WorldToScreen(Vec3 point) { return Vec2(point) * PixelsPerUnit() + Display::size() / 2.f; }

}  // namespace lumora::ui
