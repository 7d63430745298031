/*
 * Samples the positions of objects once a frame and answers where they were at a past time. Start
 * puts a history on the shared list, and RecordAll drops those that were stopped or have lost
 * their object before it samples the rest.
 */
#include "engine/animation/motion_history.h"

#include "engine/scene/time.h"

namespace lumora {
namespace {

std::vector<Ref<MotionHistory>> recorders;

}  // namespace

void MotionHistory::Start(Object& object, float seconds) {
  object_ = &object;
  seconds_ = seconds;
  recording_ = true;
  Clear();
  // Stop leaves the history on the list until the next RecordAll, so starting again before then
  // must not add it twice.
  if (!std::exchange(listed_, true)) recorders.push_back(this);
}

void MotionHistory::Stop() {
  recording_ = false;
  Clear();
}

Vec3 MotionHistory::At(double time) const {
  if (samples_.empty()) return object_->position();
  const auto next = std::ranges::lower_bound(samples_, time, {}, &Sample::time);
  if (next == samples_.begin()) return next->position;
  if (next == samples_.end()) return samples_.back().position;
  const Sample& before = next[-1];
  return Lerp(before.position, next->position, (time - before.time) / (next->time - before.time));
}

void MotionHistory::Record() {
  const Vec3 position = object_->position();
  // In a frame of 0.02 seconds, more than 3 units is a jump. Clearing keeps At from drawing a path
  // across it.
  if (!samples_.empty() &&
      glm::distance(position, samples_.back().position) > kTeleportSpeed * Time::delta()) {
    Clear();
  }
  samples_.push_back({Time::now(), position});
  // One sample from before the span stays, to interpolate from.
  const auto kept = std::ranges::lower_bound(samples_, Time::now() - seconds_, {}, &Sample::time);
  if (kept != samples_.begin()) samples_.erase(samples_.begin(), kept - 1);
}

void MotionHistory::RecordAll() {
  if (Time::delta() == 0) return;
  std::erase_if(recorders, [](MotionHistory* history) {
    // The flag is cleared as an entry is dropped, so that a later Start lists it again.
    return !history || !(history->listed_ = history->recording_ && history->object_);
  });
  for (MotionHistory* history : recorders) history->Record();
}

}  // namespace lumora
