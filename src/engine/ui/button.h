// A control that is clicked. It gives under the finger, and turns grey when it cannot act.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handler.h"

namespace lumora {

class Image;

class Button : public PointerHandler {
 public:
  void Describe(Fields& f) override;

  // The image on the button's own object.
  Ref<Image> image() const;

  void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
  void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
  void OnPointerClick(const PointerEvent&) override;
  float LookScale() const override;
  bool LooksGrey() const override { return greyWhenOff && !interactable; }

  Signal<> onClick;
  // Off, it still takes presses, so that they reach nothing behind it.
  bool interactable = true;
  bool greyWhenOff = true;
  float pressedScale = 0.93f;

 protected:
  void OnDisable() override;
  bool CanAct() const { return interactable && GroupsAllowInteraction(); }

 private:
  void SetHeld(bool held);

  bool held_ = false;
  double releasedAt_ = -INFINITY;
};

}  // namespace lumora
