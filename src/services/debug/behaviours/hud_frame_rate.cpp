/*
 * A routine without end counts the frames of each interval and turns them into a rate.
 */
#include "services/debug/behaviours/hud_frame_rate.h"

#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(HudFrameRate);

void HudFrameRate::Describe(Fields& f) { f("frequency", frequency)("DebugStr", DebugStr); }

Routine HudFrameRate::Sample() {
  while (true) {
    const int64_t firstFrame = Time::frame();
    const double start = Time::realNow();
    co_await Seconds(frequency);
    fps = fmt::format("FPS: {}",
                      std::lround((Time::frame() - firstFrame) / (Time::realNow() - start)));
    if (DebugStr) DebugStr->text = fps;
  }
}

}  // namespace lumora
