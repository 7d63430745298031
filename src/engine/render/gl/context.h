// The renderer's side of the display: the graphics context and the surface that frames end up on.
#pragma once

namespace lumora::gl {

class Surface;

// Makes the context if there is none yet, and follows the window's size.
Surface& BeginFrame();
// Shows the frame, or, without a window, waits until it is complete.
void EndFrame();
// False once the display has closed, which takes every graphics object with it.
bool HasContext();

}  // namespace lumora::gl
