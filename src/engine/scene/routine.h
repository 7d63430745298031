// Routines: coroutines that the frame loop resumes, and the delayed calls built on them.
// Pass a routine its arguments by value; a lambda that captures must not be one.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"

namespace lumora {

// What a routine can `co_await`, besides another routine.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, Condition, EndOfFrame };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const {}

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
// Asked at once and then once a frame.
Wait Until(std::function<bool()> condition);

// Does nothing until it is started, or awaited by a routine that was.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Finish : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().fault) std::rethrow_exception(handle_.promise().fault);
  }

 private:
  friend class RoutineTask;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Names a started routine or a delayed call. An empty or finished one is harmless to stop.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}

  bool running() const;
  void Stop() const;

 private:
  uint64_t id_ = 0;
};

// Runs the routine up to its first wait. It goes on for as long as its owner lives, shown or
// hidden.
RoutineHandle RunRoutine(Owner owner, Routine routine);

// Never called before the next frame. Game time and real time.
RoutineHandle CallAfter(Owner owner, float seconds, std::function<void()> call);
RoutineHandle CallAfterReal(Owner owner, float seconds, std::function<void()> call);

// For the frame loop.
enum class RoutinePhase { Frame, EndOfFrame };
void ResumeRoutines(RoutinePhase phase);

}  // namespace lumora
