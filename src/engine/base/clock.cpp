#include "engine/base/clock.h"

#include <cmath>
#include <ctime>

namespace lumora {
namespace {

class DeviceClock : public Clock {
 public:
  int64_t WallTicks() const override { return Read(CLOCK_REALTIME); }
  int64_t MonotonicTicks() const override { return Read(CLOCK_BOOTTIME); }

 private:
  static int64_t Read(clockid_t id) {
    timespec now;
    clock_gettime(id, &now);
    // A reading of 1.5 s gives 10,000,000 + 500,000,000 / 100 = 15,000,000 ticks.
    return now.tv_sec * kClockTicksPerSecond + now.tv_nsec / 100;
  }
};

// While this is empty, Get() falls back to the device.
std::shared_ptr<Clock> installed;

}  // namespace

const Clock& Clock::Get() {
  static const DeviceClock device;
  if (installed) return *installed;
  return device;
}

void Clock::Install(std::shared_ptr<Clock> clock) { installed = std::move(clock); }

void VirtualClock::Advance(double seconds) {
  const int64_t ticks = std::llround(seconds * kClockTicksPerSecond);
  wall_ += ticks;
  monotonic_ += ticks;
}

}  // namespace lumora
