/*
 * Creates the host object when it is first asked for, marks it to be kept alive, and schedules
 * callbacks in its name, by scaled or by real time.
 */
#include "core/time_manager.h"

#include "engine/scene/scene.h"

namespace lumora {

TimeManager& TimeManager::Instance() {
  if (!instance) {
    instance = Object::Create("TimeManager")->Add<TimeManager>();
    KeepAlive(instance->object());
  }
  return *instance;
}

RoutineHandle TimeManager::DelayedRunTimeCheck(TimeSpan delay,
                                               std::function<void()> finishedCallback,
                                               bool unscaledTime) {
  // Without a callback nothing is scheduled, and the caller gets an empty handle.
  if (!finishedCallback) return {};
  const auto schedule = unscaledTime ? CallAfterReal : CallAfter;
  // Fractions of a second are kept: 1500 milliseconds become 1.5.
  return schedule(this, static_cast<float>(delay.TotalSeconds()), std::move(finishedCallback));
}

}  // namespace lumora
