// A value within a range, shown as a bar. With `interactable` a finger can set it.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handler.h"

namespace lumora {

class Image;
class UiRect;

class Slider : public PointerHandler {
 public:
  void Describe(Fields& f) override;

  // The value is always kept within the range.
  float value() const { return value_; }
  float maxValue() const { return max_; }
  void SetValue(float value);
  void SetMinValue(float min);
  void SetMaxValue(float max);
  float normalizedValue() const { return InverseLerp(min_, max_, value_); }

  bool TakesPresses() const override { return interactable; }
  bool TakesDrags() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Signal<float> onValueChanged;
  bool interactable = false;
  bool wholeNumbers = false;

 private:
  void Awake() override { Show(); }
  void Show();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  Ref<Image> fill_;
  Ref<UiRect> handle_;  // Rides across the width of its parent.
};

}  // namespace lumora
