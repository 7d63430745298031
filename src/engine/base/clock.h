// The device's clocks, behind an interface so that a script can stand in for them.
#pragma once

#include <cstdint>
#include <memory>

namespace lumora {

inline constexpr int64_t kClockTicksPerSecond = 10'000'000;

// Both readings are in ticks of 100 ns.
class Clock {
 public:
  virtual ~Clock() = default;

  // Since 1970-01-01 UTC, as the device believes it; the player can change it.
  virtual int64_t WallTicks() const = 0;
  // Since some fixed moment. Never goes back, and counts the time that the device sleeps.
  virtual int64_t MonotonicTicks() const = 0;

  // The real clocks until others are installed; null brings the real ones back.
  static const Clock& Get();
  static void Install(std::shared_ptr<Clock> clock);
};

// Moves only when told to.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(int64_t wallTicks = 0) : wall_(wallTicks) {}

  int64_t WallTicks() const override { return wall_; }
  int64_t MonotonicTicks() const override { return monotonic_; }
  void Advance(double seconds);
  void SetWallTicks(int64_t ticks) { wall_ = ticks; }

 private:
  int64_t wall_;
  int64_t monotonic_ = 0;
};

}  // namespace lumora
