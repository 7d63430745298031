/*
 * Passes clicks to onClick while the button may act, and works out its look from the press.
 * SetHeld notes the moment of release, from which LookScale derives the spring back with no update
 * per frame.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace lumora {
namespace {

constexpr float kSpringBackSeconds = 0.12f;

}  // namespace

LUMORA_COMPONENT(Button);

void Button::Describe(Fields& f) {
  f("interactable", interactable)("greyWhenOff", greyWhenOff)("pressedScale", pressedScale);
}

Ref<Image> Button::image() const { return object()->Get<Image>(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (CanAct()) onClick();
}

void Button::OnDisable() { held_ = false; }

void Button::SetHeld(bool held) {
  if (held_ && !held) releasedAt_ = Time::realNow();
  held_ = held && CanAct();
}

float Button::LookScale() const {
  if (held_) return pressedScale;
  // In real time, so it also moves in a stopped game. From 0.93, it is at 0.965 after 0.06
  // seconds.
  return Lerp(pressedScale, 1.f, float(Time::realNow() - releasedAt_) / kSpringBackSeconds);
}

}  // namespace lumora
