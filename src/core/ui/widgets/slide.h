// Tweens of a rectangle's anchored position along one axis. Each replaces the one before it.
#pragma once

#include "engine/tween/tween.h"

namespace lumora {

class UiRect;

Tween SlideX(Ref<UiRect> rect, float x, float seconds, Ease ease);
Tween SlideY(Ref<UiRect> rect, float y, float seconds, Ease ease);

// A fade that likewise replaces the one before it, along with that one's completion.
template <class T>
Tween Refade(Ref<T> target, float alpha, float seconds, Ease ease = tween::kDefaultEase) {
  tween::Kill(target);
  return tween::Fade(target, alpha, seconds, ease);
}

}  // namespace lumora
