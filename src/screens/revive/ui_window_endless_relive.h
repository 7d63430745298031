// The revive offer of endless runs and of the treasure hunt.
#pragma once

#include "screens/revive/revive_window.h"

namespace lumora {

class UIWindowEndlessRelive : public ReviveWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  // The bar only hurries the player: the window waits for a tap.
  void OnUpdate() override { CountDown(); }
  void OnClickAdButton() override;
  void OnClickStarButton() override;
  void OnClickSkipButton() override;

  Ref<Text> _DescText;
  Ref<Image> _StarCoolDownImage, _AdCoolDownImage;
};

}  // namespace lumora
