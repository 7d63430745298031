// The UI's place in the frame loop, and its list of canvases.
#pragma once

#include <vector>

namespace lumora {

class Canvas;

namespace ui {

// Follows the screen's shape and runs the layouts; after the game's turn.
void Update();

void AddCanvas(Canvas* canvas);
// Those that are running, in the order that they first were.
std::vector<Canvas*> Canvases();

}  // namespace ui
}  // namespace lumora
