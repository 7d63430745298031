// Keeps a window's frames at the target rate by sleeping between them.
#pragma once

#include <cstdint>

namespace lumora {

class FramePacer {
 public:
  FramePacer();

  // Returns when the next frame is due.
  void Sleep();
  // The seconds from the frame that last asked to this one.
  double TakeElapsed();

 private:
  int64_t due_;
  int64_t lastFrame_;
};

}  // namespace lumora
