// The base of whatever draws on a canvas. It covers its object's rectangle.
#pragma once

#include <span>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace lumora {

class DrawList;
struct DrawState;
struct DrawVertex;

class Graphic : public Component {
 public:
  void Describe(Fields& f) override;

  // Adds triangles in the object's own space. The canvas then places, fades, greys and clips them.
  virtual void Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) = 0;
  // Whether it paints nothing outside its rectangle, so that it need not be painted while the
  // rectangle is out of sight.
  virtual bool StaysInRect() const { return false; }

  Color color;
  bool grey = false;
  // Stops touches from reaching what lies behind. Controls always do.
  bool blocks = false;
  // Under a Mask, shows outside its shape rather than inside.
  bool outsideMask = false;
  Signal<std::span<const DrawVertex>> onPainted;
};

// A quad of a texture; `uv.min` belongs to the bottom left corner of `area`.
void AddRect(DrawList& list, const DrawState& state, const Rect& area, const Rect& uv, Color color);
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

}  // namespace lumora
