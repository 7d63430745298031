// The revive offer of a level. It is free on the first levels, and a player who is stuck on one
// stretch of road is offered a way past it.
#pragma once

#include "screens/revive/revive_window.h"

namespace lumora {

class UIWindowLevelRelive : public ReviveWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  void OnUpdate() override;
  void ShowProgress();
  void CheckNeedSkipRoad();
  void OnSkipRoadVideoClosed();
  void OnClickAdButton() override;
  void OnClickStarButton() override;
  void OnClickSkipButton() override;

  Ref<Object> _AdImageObj, _AdBtnTextObj, _ReliveTextObj;
  Ref<Text> _ProgressText;
  bool _PlayCountDown = false;
};

}  // namespace lumora
