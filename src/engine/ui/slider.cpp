/*
 * Keeps a value within its limits and mirrors it in a fill image and a handle. Presses, drags and
 * changed limits all go through SetValue, which clamps, shows the value and only then signals.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumora {

LUMORA_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
  f("value", value_)("min", min_)("max", max_)("fill", fill_)("handle", handle_);
  f("interactable", interactable)("wholeNumbers", wholeNumbers);
}

void Slider::SetValue(float value) {
  // Clamping follows rounding, so a fractional limit wins: with a maximum of 2.5, 2.6 rounds to 3
  // and ends as 2.5.
  value = std::max(min_, std::min(wholeNumbers ? std::round(value) : value, max_));
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

void Slider::SetMinValue(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!GroupsAllowInteraction()) return;
  const Rect track = UiRect::Of(*object());
  SetValue(Lerp(min_, max_, InverseLerp(track.min.x, track.max.x, ToLocal(event.position).x)));
}

void Slider::Show() {
  if (fill_) fill_->fillAmount = normalizedValue();
  if (!handle_) return;
  Rect anchors = handle_->anchors();
  // Both anchors share one x, so the handle moves without being stretched by them.
  anchors.min.x = anchors.max.x = normalizedValue();
  if (anchors != handle_->anchors()) handle_->SetAnchors(anchors);
}

}  // namespace lumora
