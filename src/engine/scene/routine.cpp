/*
 * Carries coroutines across frames. RunRoutine wraps a routine in a task and resumes it up to its
 * first wait; after that ResumeRoutines resumes the live tasks whose wait is due in the given
 * phase. While a task runs, `current` points to it, which is how Wait::await_suspend finds the
 * task that must record the wait. Ended tasks leave the list only after the EndOfFrame phase, so
 * positions in it hold while routines start and stop one another.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace lumora {

// A started routine, with the wait at which it or a routine below it stands.
class RoutineTask {
 public:
  RoutineTask(uint64_t id, Owner owner, Routine routine)
      : id(id), owner(owner), routine_(std::move(routine)), innermost_(routine_.handle_) {}

  bool live() const { return !stopped && owner.alive(); }

  void Resume() {
    // The previous task is put back afterwards, because a routine may start another one and then
    // reach a wait of its own.
    RoutineTask* const outer = std::exchange(current, this);
    resuming = true;
    innermost_.resume();
    resuming = false;
    current = outer;
    // This asks the started routine, not the innermost: a routine awaited below it hands control
    // back to its caller when it ends. An exception was stored in the promise, and await_resume
    // throws it again.
    if (!routine_.handle_.done()) return;
    stopped = true;
    Guarded([this] { routine_.await_resume(); });
  }

  void Suspend(std::coroutine_handle<> innermost, Wait wait) {
    innermost_ = innermost;
    wait_ = std::move(wait);
    frame_ = Time::frame();
    // Turns a length into a moment: 2 seconds asked for at 10.5 are due at 12.5. The kinds without
    // a time never read it.
    wait_.seconds += wait_.kind == Wait::Kind::RealTime ? Time::realNow() : Time::now();
  }

  bool IsDue(RoutinePhase phase) {
    using enum Wait::Kind;
    if (wait_.kind == EndOfFrame) return phase == RoutinePhase::EndOfFrame;
    // A wait other than EndOfFrame never ends in the frame it began in, so even Seconds(0) lasts
    // until the next.
    if (phase != RoutinePhase::Frame || frame_ == Time::frame()) return false;
    if (wait_.kind == GameTime) return Time::now() + kSlack >= wait_.seconds;
    if (wait_.kind == RealTime) return Time::realNow() + kSlack >= wait_.seconds;
    if (wait_.kind == Frame) return true;
    // The condition runs outside the coroutine here, so the routine cannot catch what it throws;
    // its task stops and the other tasks go on.
    try {
      return wait_.condition();
    } catch (const std::exception& fault) {
      log::Error("{}", fault.what());
      stopped = true;
      return false;
    }
  }

  static inline RoutineTask* current = nullptr;
  const uint64_t id;
  const Owner owner;
  bool stopped = false;
  bool resuming = false;

 private:
  // So that rounding does not make a wait of a whole number of frames one frame longer.
  static constexpr double kSlack = 1e-5;

  Routine routine_;
  std::coroutine_handle<> innermost_;
  Wait wait_;
  int64_t frame_ = 0;
};

namespace {

// In the order of their ids. Never freed: at exit the routines' locals would outlive their world.
std::vector<std::unique_ptr<RoutineTask>>& Tasks() {
  static auto& tasks = *new std::vector<std::unique_ptr<RoutineTask>>;
  return tasks;
}

// Ids only rise and tasks are appended, which keeps the list sorted for this search. Id 0, held by
// an empty handle, is never given out.
RoutineTask* FindTask(uint64_t id) {
  const auto found = std::ranges::lower_bound(Tasks(), id, {}, [](auto& task) { return task->id; });
  return found != Tasks().end() && (*found)->id == id ? found->get() : nullptr;
}

// The ended tasks die only once the list is whole again, since their locals may start others.
void DropEndedTasks() {
  std::vector<std::unique_ptr<RoutineTask>> ended;
  for (auto& task : Tasks()) {
    // A task still inside Resume is kept, since its coroutine frame is in use.
    if (!task->live() && !task->resuming) ended.push_back(std::move(task));
  }
  std::erase(Tasks(), nullptr);
}

Routine CallAfterWait(Wait::Kind kind, float seconds, std::function<void()> call) {
  Wait wait{kind, seconds, {}};
  co_await wait;
  call();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) {
  RoutineTask::current->Suspend(routine, *this);
}

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds, {}}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::running() const {
  const RoutineTask* task = FindTask(id_);
  return task && task->live();
}

void RoutineHandle::Stop() const {
  // Only a mark: a routine that stops itself still runs on to its next wait.
  if (RoutineTask* task = FindTask(id_)) task->stopped = true;
}

RoutineHandle RunRoutine(Owner owner, Routine routine) {
  static uint64_t lastId = 0;
  if (!owner.alive()) return {};
  const uint64_t id = ++lastId;
  // The task's own address is taken before Resume begins, so the list may grow while the routine
  // starts others.
  Tasks().emplace_back(std::make_unique<RoutineTask>(id, owner, std::move(routine)))->Resume();
  return RoutineHandle(id);
}

RoutineHandle CallAfter(Owner owner, float seconds, std::function<void()> call) {
  return RunRoutine(owner, CallAfterWait(Wait::Kind::GameTime, seconds, std::move(call)));
}

RoutineHandle CallAfterReal(Owner owner, float seconds, std::function<void()> call) {
  return RunRoutine(owner, CallAfterWait(Wait::Kind::RealTime, seconds, std::move(call)));
}

void ResumeRoutines(RoutinePhase phase) {
  // The count is fixed beforehand: tasks started during this loop have already run to their first
  // wait and are not asked until the next call.
  for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
    RoutineTask& task = *Tasks()[i];
    if (task.live() && task.IsDue(phase)) task.Resume();
  }
  if (phase == RoutinePhase::EndOfFrame) DropEndedTasks();
}

}  // namespace lumora
