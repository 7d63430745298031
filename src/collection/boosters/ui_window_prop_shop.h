// The booster shop: levels for the boosters that all characters share, and single-use boosters.
// Its pages, cells and tabs are put together by the template.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class HudUpgrade;

class UIWindowPropShop : public UIWindow {
 public:
  void OnInit() override;

  void OnClickButtonUpgrade();

 private:
  Ref<HudUpgrade> _tagUpgrade;
  Ref<Object> _notifyUpgrade;
};

}  // namespace lumora
