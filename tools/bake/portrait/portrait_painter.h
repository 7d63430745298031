// Paints triangles as an icon, softly lit and outlined in ink. It needs no graphics device, so that
// the content builds on any machine and comes out the same on all.
#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace lumora {

// The picture spans -1 to 1, with y up and z away from the viewer.
struct PortraitCorner {
  Vec3 position;
  Vec3 normal;
  Vec3 color;
  float glow;
};

struct PortraitLook {
  int size = 192;
  bool outline = true;
  bool grey = false;
  // Makes the picture a round medallion of this colour.
  std::optional<Color> backdrop;
};

// Every three corners are a triangle.
Bitmap PaintPortrait(std::span<const PortraitCorner> corners, const PortraitLook& look);

}  // namespace lumora
