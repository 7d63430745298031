/*
 * Starts behaviours and ticks them. One that runs for the first time waits in `unstarted` until
 * the next TickAll, which lists it for its ticks and calls OnStart; one that runs again later is
 * listed at once. Whether it is still there and running is checked at each call, not when it was
 * listed.
 */
#include "engine/scene/behaviour.h"

namespace lumora {
namespace {

std::vector<Ref<Behaviour>> unstarted;
std::vector<Ref<Behaviour>> ticking[Behaviour::kTickCount];

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!object_->activeInHierarchy()) {
    log::Warn("no routine can start on the inactive object '{}'", object_->Path());
    return {};
  }
  if (!routineOwner_) routineOwner_ = std::make_unique<Tracked>();
  return RunRoutine(routineOwner_.get(), std::move(routine));
}

void Behaviour::StopAllRoutines() { routineOwner_.reset(); }

void Behaviour::OnObjectDeactivated() { StopAllRoutines(); }

void Behaviour::OnRunningChanged() {
  if (!running()) return;
  started_ ? Enlist() : unstarted.push_back(this);
}

void Behaviour::Enlist() {
  for (int tick = 0; tick < kTickCount; ++tick) {
    // Without the mark, disabling and enabling between two passes would list it twice and tick it
    // twice.
    if (wants_[tick] && !std::exchange(listed_[tick], true)) ticking[tick].push_back(this);
  }
}

void Behaviour::StartPending() {
  // The size is read anew each time, as OnStart may set more behaviours running; they start in
  // this same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Behaviour* behaviour = unstarted[i];
    // One disabled while it waited is dropped here and queues again when it next runs.
    if (!behaviour || !behaviour->running() || std::exchange(behaviour->started_, true)) continue;
    behaviour->Enlist();
    Guarded([&] { behaviour->OnStart(); });
  }
  unstarted.clear();
}

void Behaviour::TickAll(Tick tick) {
  constexpr void (Behaviour::*kCalls[])() = {&Behaviour::FixedUpdate, &Behaviour::Update,
                                             &Behaviour::LateUpdate};
  // Named first: with bounds checks on, GCC 12 miscompiles a call through an array's element.
  const auto call = kCalls[tick];
  StartPending();
  auto& list = ticking[tick];
  // The count is fixed first, so a behaviour listed during the pass waits for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Behaviour* behaviour = list[i];
    if (behaviour && behaviour->running()) Guarded([&] { (behaviour->*call)(); });
  }
  std::erase_if(list, [tick](Behaviour* behaviour) {
    if (!behaviour) return true;
    behaviour->listed_[tick] = behaviour->running() && behaviour->wants_[tick];
    return !behaviour->listed_[tick];
  });
}

}  // namespace lumora
