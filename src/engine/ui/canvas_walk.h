// Flattens the canvases into what is on the screen, for drawing, hit testing and inspection.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace lumora {

class Graphic;
class Object;
class PointerHandler;

namespace ui {

// A map of the plane. Depth plays no part in the UI, so a z scale of 0 does no harm.
struct Affine {
  glm::mat2 linear{1};
  Vec2 offset{0};

  Vec2 operator()(Vec2 point) const { return linear * point + offset; }
  Affine operator*(const Affine& inner) const {
    return {linear * inner.linear, (*this)(inner.offset)};
  }
};

// One graphic or one handler, with all that it inherits from above.
struct Shown {
  Object* object = nullptr;
  Graphic* graphic = nullptr;
  PointerHandler* handler = nullptr;
  Rect rect;
  Affine toScreen;
  Rect clip;  // In pixels; at most the screen.
  float alpha = 1;
  int order = 0;
  int mask = 0;  // The number of the Mask above it, or of its own if it is a mask's shape.
  bool isMaskShape = false;
  bool grey = false;
  bool blocks = true;

  Rect ScreenBounds() const;
  bool Contains(Vec2 pixel) const;
};

// From the bottom to the top. The pointers hold until the end of the frame.
std::vector<Shown> CollectShown();

}  // namespace ui
}  // namespace lumora
