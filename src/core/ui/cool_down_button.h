// The game's button: it clicks audibly, and ignores a second tap that follows too soon.
#pragma once

#include "engine/ui/button.h"

namespace lumora {

class CoolDownButton : public Button {
 public:
  static constexpr float CLICKINTERVAL = 0.4f;  // Real seconds.

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Clicks it for the player: silently, and even when it is not interactable.
  void FakeClick();

  Signal<> OnPointerDownEvt;
  Signal<> OnPointerUpEvt;

 private:
  bool AcceptClick();

  double lastClickTime = -INFINITY;
};

}  // namespace lumora
