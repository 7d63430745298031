#include "engine/frame_pacer.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/clock.h"
#include "engine/render/display.h"

namespace lumora {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kClockTicksPerSecond>>;

FramePacer::FramePacer() : due_(Clock::Get().MonotonicTicks()), lastFrame_(due_) {}

// A frame counts from when it was due, not from when the sleep happened to end: even steps look
// smoother than true ones.
void FramePacer::Sleep() {
  const int64_t now = Clock::Get().MonotonicTicks();
  due_ = std::max(due_ + kClockTicksPerSecond / Display::targetFrameRate, now);
  std::this_thread::sleep_for(Ticks(due_ - now));
}

double FramePacer::TakeElapsed() {
  return double(due_ - std::exchange(lastFrame_, due_)) / kClockTicksPerSecond;
}

}  // namespace lumora
