// Ends a treasure hunt: how far it got, stars for its checkpoints, and a chest by the marks passed.
#pragma once

#include "core/ui/ui_window.h"
#include "screens/opening.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;

class UIWindowTHEnd : public UIWindow {
 public:
  static constexpr char successText[] = "太强了！从未有人取得过这个成绩！";
  static constexpr char failText[] = "这只是黎明前的黑暗，下一次一定可以。";

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  // Draws from the chest of that level, 1 to 3.
  static void SendReward(int boxLevel);
  // Hands the reveal the prize of a chest's row.
  static void _SendReward(int type, int value);

 private:
  void PayStars(int boxLevel);
  void OnClickTryAgainBtn();
  void OnClickBackMenuBtn();

  Ref<Image> _THEndImage;
  Ref<Text> _THEndProgressText, _THEndText, _StarNum;
  Ref<Object> starReward_, chestReward_, earnText_;
  Ref<CoolDownButton> _TryAgainBtn, _BackMenuBtn;
  Opening opening_;
};

}  // namespace lumora
