// A host that outlives every scene, for the delayed calls and routines of code that has no object
// of its own or whose object may be hidden.
#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class TimeManager : public Behaviour {
 public:
  // Makes the host on first use.
  static TimeManager& Instance();

  // Calls back once, never inside this call. A pause holds the delay unless it is `unscaledTime`.
  RoutineHandle DelayedRunTimeCheck(TimeSpan delay, std::function<void()> finishedCallback,
                                    bool unscaledTime);

  RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
  void StopCoroutine(RoutineHandle handle) { handle.Stop(); }
  // Delayed calls go on.
  void StopAllCoroutines() { StopAllRoutines(); }

 private:
  static inline Ref<TimeManager> instance;
};

}  // namespace lumora
