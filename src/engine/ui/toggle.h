// A button that flips between two states and shows an object for each.
#pragma once

#include "engine/ui/button.h"

namespace lumora {

class Toggle : public Button {
 public:
  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);

  Signal<bool> onValueChanged;

 private:
  void Awake() override { Show(); }
  void Show();

  bool isOn_ = false;
  Ref<Object> onLook_;
  Ref<Object> offLook_;
};

}  // namespace lumora
