// The application going to the background, coming back and ending.
#pragma once

#include <optional>
#include <utility>

#include "engine/base/signal.h"

namespace lumora {

class Lifecycle {
 public:
  // True on the way to the background, false on the way back.
  static inline Signal<bool> onPause;
  // The last chance to save.
  static inline Signal<> onQuit;

  static bool paused() { return paused_; }
  static void SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) onPause(paused);
  }

  // The program ends after this frame, through the quit notice.
  static void RequestQuit(int exitCode = 0) { exitCode_ = exitCode; }
  static bool quitRequested() { return exitCode_.has_value(); }
  static int exitCode() { return exitCode_.value_or(0); }

  // For whoever runs the frames, once the last is over.
  static void Quit() {
    if (!std::exchange(hasQuit_, true)) onQuit();
  }

 private:
  static inline bool paused_ = false;
  static inline bool hasQuit_ = false;
  static inline std::optional<int> exitCode_;
};

}  // namespace lumora
