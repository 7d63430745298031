// Turns the canvases into as few draws as their overlaps allow.
#pragma once

namespace lumora {

class DrawList;

namespace ui {

// In pixels from the bottom left.
void PaintCanvases(DrawList& list);

}  // namespace ui
}  // namespace lumora
