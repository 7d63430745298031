// Turns what the window system reports into touches and into pause and quit notices.
#pragma once

namespace lumora::input {

// Once a frame, with a window open. The mouse is finger 0; the arrow keys, A and D steer. SDL
// reports SIGINT and SIGTERM as it does the closing of the window.
void PumpEvents();

}  // namespace lumora::input
