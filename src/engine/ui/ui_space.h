// The plane that all canvases share. Its origin is the middle of the screen, y is up, and it is
// scaled so that the whole reference size always shows. UI objects' world positions lie in it.
#pragma once

#include "engine/base/math.h"

namespace lumora::ui {

inline constexpr Vec2 kReferenceSize{1080, 1920};

float PixelsPerUnit();
// The screen in units: the reference size, longer on one axis.
Vec2 ScreenSize();

// Screen points are pixels from the bottom left.
Vec3 ScreenToWorld(Vec2 pixel);
Vec2 WorldToScreen(Vec3 point);

}  // namespace lumora::ui
