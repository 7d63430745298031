// Ends an endless run: its score against the best, what was picked up, and its chest.
#pragma once

#include <array>

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;

class UIWindowEndlessResult : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  struct AwardItem {
    Ref<Text> num;
    Ref<Image> icon;
    Ref<Object> obj;
  };

  void ShowScore();
  static void CheckDailyTaskSingleGameScore();
  static void CheckDailyTaskTotalScoreOneDay();
  void RefreshAwardItem();
  void OnClickGotoMainMenu();
  void OnClickTryAgain();

  Ref<Image> _ScoreImage;
  Ref<Text> _ScoreText, _HistoryScoreText, _CoinNumText;
  Ref<CoolDownButton> _GotoMainMenuButton, _TryAgainButton;
  Ref<Object> materialGroup_, coinGroup_;
  std::array<AwardItem, 6> _ArrayAwardItem;
};

}  // namespace lumora
