// Tweens: a value eased to a goal over time.
//
//   tween::Scale(icon, Vec3{1}, 0.5f, Ease::OutBack).RealTime().OnComplete([this] { Land(); });
//   co_await tween::Fade(group, 0, 0.3f);
//
// A tween reads its starting value on its first step, runs on hidden objects too, and ends silently
// with its owner (the thing it moves). Of two on one value, the one made later writes last. For a
// sequence or a loop, await tweens in a routine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace lumora {

// Names a tween. An empty or finished one ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(uint64_t id) : id_(id) {}

  // Goes on whatever the time scale, as the screens' tweens do. Game time is the default.
  Tween RealTime() const;
  Tween Delay(float seconds) const;
  // Called after the last value is written; never for a tween that was killed.
  Tween OnComplete(std::function<void()> call) const;

  bool running() const;
  void Kill() const;
  // Waits until it has completed or been killed.
  Wait operator co_await() const;

 private:
  uint64_t id_ = 0;
};

namespace tween {

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The root of all the others: `step` is given the eased progress, and exactly 1 at the end.
Tween Progress(Owner owner, float seconds, Ease ease, std::function<void(float)> step);

// Kills the tweens of exactly this owner: an object's are not those of its components.
void Kill(Owner owner);

// A float, a vector or a colour, through a getter and a setter.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Owner owner, Get get, Set set, std::type_identity_t<T> to, float seconds,
         Ease ease = kDefaultEase) {
  return Progress(owner, seconds, ease, [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(t == 1 ? to : LerpUnclamped(*from, to, t));
  });
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set,
            Ease ease = kDefaultEase);

Tween Move(Ref<Object> object, Vec3 worldPosition, float seconds, Ease ease = kDefaultEase);
Tween MoveLocal(Ref<Object> object, Vec3 position, float seconds, Ease ease = kDefaultEase);
Tween MoveLocalX(Ref<Object> object, float x, float seconds, Ease ease = kDefaultEase);
Tween MoveLocalY(Ref<Object> object, float y, float seconds, Ease ease = kDefaultEase);
Tween Scale(Ref<Object> object, Vec3 scale, float seconds, Ease ease = kDefaultEase);

// Anything with an `alpha` or a `color`: a canvas group, an image, a text, a renderer.
template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds, Ease ease = kDefaultEase) {
  const auto get = [target]() -> float {
    if constexpr (requires { target->alpha(); }) {
      return target->alpha();
    } else if constexpr (requires { target->alpha; }) {
      return target->alpha;
    } else {
      return target->color.a;
    }
  };
  const auto set = [target](float value) {
    if constexpr (requires { target->SetAlpha(value); }) {
      target->SetAlpha(value);
    } else if constexpr (requires { target->alpha; }) {
      target->alpha = value;
    } else {
      target->color.a = value;
    }
  };
  return To(target, get, set, alpha, seconds, ease);
}

// For the frame loop.
void UpdateAll();

}  // namespace tween
}  // namespace lumora
