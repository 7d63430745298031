// An axis-aligned rectangle, y up.
#pragma once

#include "engine/base/math.h"

namespace lumora {

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // A rectangle without width or height is empty, and so is an inverted one, which is what
  // Intersection gives for two that lie apart.
  bool empty() const { return max.x <= min.x || max.y <= min.y; }

  // The point at a fraction of the width and height.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  // All four edges count as inside, so even a rectangle of no size contains its one point.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  // An empty operand is not skipped: its corners still stretch the result.
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace lumora
