/*
 * Runs the wait, the shrink and the destruction as one routine, started on each activation.
 */
#include "core/resources/return_to_pool.h"

#include "engine/tween/tween.h"

namespace lumora {

LUMORA_COMPONENT(ReturnToPool);

Routine ReturnToPool::Expire() {
  // The shrink is part of the total: a `_delayReturn` of 3 with a `timeEffect` of 0.8 waits 2.2
  // seconds here.
  co_await Seconds(_delayReturn - timeEffect);
  co_await tween::Scale(object(), Vec3(0), timeEffect, Ease::Linear);
  Destroy(object());
}

}  // namespace lumora
