/*
 * Flips a stored state on a click and shows the object that matches it.
 */
#include "engine/ui/toggle.h"

namespace lumora {

LUMORA_COMPONENT(Toggle);

void Toggle::Describe(Fields& f) {
  Button::Describe(f);
  f("isOn", isOn_)("onLook", onLook_)("offLook", offLook_);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (CanAct()) SetIsOn(!isOn_);
  Button::OnPointerClick(event);
}

void Toggle::SetIsOn(bool on) {
  // Setting the present state again ends here, so onValueChanged reports real changes only.
  if (std::exchange(isOn_, on) == on) return;
  Show();
  onValueChanged(on);
}

void Toggle::Show() {
  if (onLook_) onLook_->SetActive(isOn_);
  if (offLook_) offLook_->SetActive(!isOn_);
}

}  // namespace lumora
