/*
 * Passes presses and releases on to the base button before raising a signal for each. Real and
 * simulated clicks both pass through AcceptClick, so they share one cooldown.
 */
#include "core/ui/cool_down_button.h"

#include "services/audio/character_sound_play.h"

namespace lumora {

LUMORA_COMPONENT(CoolDownButton);

void CoolDownButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  OnPointerDownEvt();
}

void CoolDownButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  OnPointerUpEvt();
}

void CoolDownButton::OnPointerClick(const PointerEvent& event) {
  if (!AcceptClick()) return;
  log::Info("click button {}", object()->name);
  CharacterSoundPlay::Instance().PlaySoundButton();
  Button::OnPointerClick(event);
}

void CoolDownButton::FakeClick() {
  if (!AcceptClick()) return;
  log::Info("fake click button {}", object()->name);
  onClick();
}

bool CoolDownButton::AcceptClick() {
  // A refused click leaves lastClickTime alone, so after a click at 10.0 s, taps at 10.2 and 10.4
  // are dropped and one at 10.5 counts.
  if (Time::realNow() - lastClickTime <= CLICKINTERVAL) return false;
  lastClickTime = Time::realNow();
  return true;
}

}  // namespace lumora
