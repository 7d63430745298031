// Ends a level that the player gave up: try again, or back to the map.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;

class UIWindowLevelFail : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void OnClickTryAgain();
  void OnClickGotoMainMenu();

  Ref<CoolDownButton> _TryAgainButton, _GotoMainMenuButton;
};

}  // namespace lumora
