/*
 * Keeps the running tweens in one list and moves them on once for each call of UpdateAll. Progress
 * adds an entry and hands back its id; a Tween looks the entry up again on each call, so it may
 * outlive it. Nothing is stepped before the next UpdateAll, which leaves time to chain RealTime,
 * Delay and OnComplete. Ending a tween only marks it, and UpdateAll sweeps the marked ones out
 * after its loop.
 */
#include "engine/tween/tween.h"

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

// So that rounding does not make a tween of a whole number of frames one frame longer.
constexpr float kSlack = 1e-5f;

struct Running {
  bool live() const { return !ended && owner.alive(); }

  uint64_t id;
  Owner owner;
  float seconds;
  Ease ease;
  std::function<void(float)> step;
  std::function<void()> onComplete = {};
  float elapsed = 0;  // Negative during a delay.
  bool realTime = false;
  bool ended = false;
};

// In the order of their ids. Never freed: at exit the callbacks would outlive what they hold.
std::vector<std::unique_ptr<Running>>& All() {
  static auto& all = *new std::vector<std::unique_ptr<Running>>;
  return all;
}

// A binary search, which holds because ids only rise, new entries go to the back and the sweep
// keeps their order. An ended tween that is not yet swept counts as not found.
Running* Find(uint64_t id) {
  const auto found = std::ranges::lower_bound(All(), id, {}, [](auto& each) { return each->id; });
  return found != All().end() && (*found)->id == id && (*found)->live() ? found->get() : nullptr;
}

void Advance(Running& tween) {
  const float delta = tween.realTime ? Time::realDelta() : Time::delta();
  tween.elapsed += delta;
  // A tween of 0 seconds is at its last step at once, so the division below never meets a zero
  // length.
  const bool last = tween.elapsed + kSlack >= tween.seconds;
  // While no time passes nothing is written, so a stopped game leaves the value to others.
  if (!last && (delta == 0 || tween.elapsed < 0)) return;

  // Turns true only once the step has returned. A step that throws ends its tween, without
  // onComplete.
  bool stepped = false;
  Guarded([&] {
    tween.step(last ? 1 : Eased(tween.ease, tween.elapsed / tween.seconds));
    stepped = true;
  });
  // Asked after the step, which may itself have killed the tween or its owner.
  const bool completed = stepped && last && tween.live();
  // Marked before onComplete runs, so that the callback already finds the tween not running.
  if (last || !stepped) tween.ended = true;
  if (completed && tween.onComplete) Guarded(tween.onComplete);
}

// Reads the position afresh at each step and changes one axis, so tweens of x and y can run
// together on one object.
Tween MoveAlong(Ref<Object> object, int axis, float goal, float seconds, Ease ease) {
  const auto set = [=](float value) {
    Vec3 position = object->localPosition();
    position[axis] = value;
    object->SetLocalPosition(position);
  };
  return tween::To(
      object, [=] { return object->localPosition()[axis]; }, set, goal, seconds, ease);
}

Tween Drive(Ref<Object> object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 goal,
            float seconds, Ease ease) {
  return tween::To(
      object, [=] { return (*object.*get)(); }, [=](Vec3 value) { (*object.*set)(value); }, goal,
      seconds, ease);
}

}  // namespace

Tween Tween::RealTime() const {
  if (Running* tween = Find(id_)) tween->realTime = true;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // A delay of 0.5 starts the clock at -0.5, and the first step comes once it reaches 0.
  if (Running* tween = Find(id_)) tween->elapsed = -seconds;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (Running* tween = Find(id_)) tween->onComplete = std::move(call);
  return *this;
}

bool Tween::running() const { return Find(id_); }

void Tween::Kill() const {
  if (Running* tween = Find(id_)) tween->ended = true;
}

Wait Tween::operator co_await() const {
  // Holds the Tween by value, since the one awaited is often a temporary.
  return Until([self = *this] { return !self.running(); });
}

namespace tween {

Tween Progress(Owner owner, float seconds, Ease ease, std::function<void(float)> step) {
  static uint64_t lastId = 0;
  // The first id is 1, so the 0 of an empty Tween matches nothing.
  All().push_back(std::make_unique<Running>(++lastId, owner, seconds, ease, std::move(step)));
  return Tween(lastId);
}

void Kill(Owner owner) {
  for (const auto& tween : All()) {
    if (tween->owner == owner) tween->ended = true;
  }
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set,
            Ease ease) {
  // The getter answers the given start, where the other tweens read theirs from the object.
  return To(
      owner, [from] { return from; }, std::move(set), to, seconds, ease);
}

Tween Move(Ref<Object> object, Vec3 worldPosition, float seconds, Ease ease) {
  return Drive(object, &Object::position, &Object::SetPosition, worldPosition, seconds, ease);
}

Tween MoveLocal(Ref<Object> object, Vec3 position, float seconds, Ease ease) {
  return Drive(object, &Object::localPosition, &Object::SetLocalPosition, position, seconds, ease);
}

Tween MoveLocalX(Ref<Object> object, float x, float seconds, Ease ease) {
  return MoveAlong(object, 0, x, seconds, ease);
}

Tween MoveLocalY(Ref<Object> object, float y, float seconds, Ease ease) {
  return MoveAlong(object, 1, y, seconds, ease);
}

Tween Scale(Ref<Object> object, Vec3 scale, float seconds, Ease ease) {
  return Drive(object, &Object::localScale, &Object::SetLocalScale, scale, seconds, ease);
}

void UpdateAll() {
  // Those that a callback makes wait for the next frame.
  for (size_t i = 0, count = All().size(); i < count; ++i) {
    // Reached by index, as a callback may add a tween and make the vector reallocate. The entry
    // itself stays put behind its unique_ptr.
    if (All()[i]->live()) Advance(*All()[i]);
  }
  // Also drops tweens whose owner has gone, which nobody marked.
  std::erase_if(All(), [](const auto& tween) { return !tween->live(); });
}

}  // namespace tween
}  // namespace lumora
