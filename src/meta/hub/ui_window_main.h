// The hub: the ways into a run and the settings, over the view of the realm. Until the first
// lessons are through it shows only what they point at.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class BuffComponent;
class CoolDownButton;

class UIWindowMain : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void CheckOpenEndless();
  void ShowEndless(bool shown);
  void CheckOpenMainUI();
  void CheckShowRealNameBtn();
  void ShowTutorialLevelBase();

  Ref<BuffComponent> buff;
  Ref<CoolDownButton> levelButton, endLessButton, settingButton, realNameButton;
};

}  // namespace lumora
