/*
 * Lists the fields shared by graphics and turns a rectangle into one textured quad.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace lumora {

void Graphic::Describe(Fields& f) {
  f("color", color)("grey", grey)("blocks", blocks)("outsideMask", outsideMask);
}

void AddRect(DrawList& list, const DrawState& state, const Rect& area, const Rect& uv,
             Color color) {
  if (area.empty()) return;
  // Both rectangles are read at the same fractions, so a flipped uv flips the picture.
  const auto corner = [&](float x, float y) {
    return DrawVertex{{area.At({x, y}), 0}, uv.At({x, y}), color};
  };
  list.AddQuad(state, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace lumora
