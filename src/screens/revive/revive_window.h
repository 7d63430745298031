// What the two revive offers share: they freeze the run, and offer a video, stars, or giving up.
#pragma once

#include "core/ui/ui_window.h"
#include "screens/hud/ui_window_in_game.h"
#include "screens/opening.h"

namespace lumora {

class ReviveWindow : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 protected:
  static constexpr int kStarPrice = 3;
  static constexpr float kCountSeconds = 2;

  virtual void OnClickAdButton() = 0;
  virtual void OnClickStarButton() = 0;
  virtual void OnClickSkipButton() = 0;

  static bool HasStars();
  static void CreditVideoRevive();
  // Puts the runner back on the road. It stays frozen until the ready panel has counted it in.
  static void ContinueRun(UIWindowInGame::INGAME_WINDOW_TYPE variant);
  void CountDown();

  Ref<CoolDownButton> _SkipButton, _AdButton, _StarButton;
  Ref<Image> _ProgressImage;
  float _CountTime = kCountSeconds;
  Opening opening_;
};

}  // namespace lumora
