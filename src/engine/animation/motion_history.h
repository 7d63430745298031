// Where an object has lately been. Trails and particles keep only this from frame to frame, and
// work out the rest when they are drawn, so they cost next to nothing when they are not.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace lumora {

// Units a second. Whatever goes faster was put there, and leaves no wake.
inline constexpr float kTeleportSpeed = 150;

class MotionHistory : public Tracked {
 public:
  struct Sample {
    double time;
    Vec3 position;
  };

  // Starts afresh and records the last `seconds` of game time, once a frame, until Stop.
  void Start(Object& object, float seconds);
  void Stop();
  void Clear() { samples_.clear(); }

  // Oldest first. A jump too far to be motion clears them.
  std::span<const Sample> samples() const { return samples_; }
  // Before the first sample it is the first, and without any it is where the object is now.
  Vec3 At(double time) const;

  // For the frame loop, once everything has moved.
  static void RecordAll();

 private:
  void Record();

  Ref<Object> object_;
  float seconds_ = 0;
  std::vector<Sample> samples_;
  bool recording_ = false;
  bool listed_ = false;
};

}  // namespace lumora
