// The currency bar along the top: coins and stars, and the lucky coins or the high score where
// they matter.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class Text;

class PanelCoinStar : public UIPanel {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void RefreshCoin();
  void RefreshStar();
  void RefreshCoinMulti();
  void RefreshStarMulti();
  void RefreshLuckyCoinNum();
  void RefreshLuckyCoin();
  void CheckShowHighScore();
  void RefreshHighScore();

  Ref<Text> textCoin, textStar, textCoinMulti, textStarMulti, textLuckyCoinNum, textHighScoreNum;
  Ref<Object> coinMulti, starMulti, goLuckyCoinNum, goHighScore;
};

}  // namespace lumora
