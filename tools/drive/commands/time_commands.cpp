// Letting time pass, and what the frames cost.
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"

namespace lumora {
namespace {

// Waiting plays the time frame by frame, whereas skipping only moves the clock and leaves the
// whole span to the next frame that is played.
Json WaitCommand(Driver& driver, Arguments& arguments) {
  driver.Wait(arguments.Seconds());
  return {};
}

Json SkipCommand(Driver& driver, Arguments& arguments) {
  driver.Skip(arguments.Seconds());
  return {};
}

// While paused, steps still move the clock but play no frame. The time adds up, and the first
// frame after resuming gets all of it.
Json PauseCommand(Driver&, Arguments&) {
  input::CancelAll();  // As when the window is minimised.
  Lifecycle::SetPaused(true);
  return {};
}

Json ResumeCommand(Driver&, Arguments&) {
  Lifecycle::SetPaused(false);
  return {};
}

Json Percentiles(std::vector<double> samples) {
  std::ranges::sort(samples);
  const auto at = [&](double share) {
    // The index is cut down to a whole one: of 200 sorted samples, p99 takes 0.99 * 199 = 197.01,
    // so number 197 counted from 0. The result is rounded to three decimals, and no samples give
    // 0.
    return samples.empty() ? 0 : std::round(samples[share * (samples.size() - 1)] * 1000) / 1000;
  };
  return Json::Object({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

Json StatsCommand(Driver& driver, Arguments&) {
  // Taking the costs also clears them, so each answer covers only the time since the one before.
  const Driver::FrameCosts costs = std::exchange(driver.costs, {});
  return Json::Object({{"frames", costs.frames},
                       {"updateMs", Percentiles(costs.updateMs)},
                       {"drawMs", Percentiles(costs.drawMs)},
                       {"triangles", costs.triangles},
                       {"drawCalls", costs.drawCalls}});
}

LUMORA_DRIVE_COMMAND("wait", WaitCommand);
LUMORA_DRIVE_COMMAND("skip", SkipCommand);
LUMORA_DRIVE_COMMAND("pause", PauseCommand);
LUMORA_DRIVE_COMMAND("resume", ResumeCommand);
LUMORA_DRIVE_COMMAND("stats", StatsCommand);

}  // namespace
}  // namespace lumora
