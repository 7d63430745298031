// The frame loop: everything that the engine does for one frame, in its order.
#pragma once

namespace lumora {

// Moves the world on by `realSeconds`. It draws nothing.
void RunFrame(double realSeconds);

}  // namespace lumora
