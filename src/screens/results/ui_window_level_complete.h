// Ends a finished level: saves its lucky coins, pays for a full set, and on a first clear moves the
// bar towards the great reward of its band of levels.
#pragma once

#include <array>

#include "core/ui/ui_window.h"
#include "data/design/economy_rows.h"
#include "engine/scene/routine.h"

namespace lumora {

class CoolDownButton;
class Image;
class RawImage;
class Text;

class UIWindowLevelComplete : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  // Pays a level's reward for its three lucky coins.
  static void SendCommonReward(const design::CommonRewardRow& row);

 private:
  void ShowLuckyCoins();
  void ShowCommonReward();
  void ShowCommonRewardLook(const design::CommonRewardRow& row);
  void ShowGreatReward();
  void ShowGreatProgress(int done, int total);
  Routine _GreatRewardProgressAnimation(int lastValue, int nowValue, int maxValue);
  void SendGreatReward();
  void OnClickNextLevel();
  void OnClickGotoMainMenu();

  Ref<Text> _LevelText, _CommonRewardNumText, _GreatRewardProgressText;
  std::array<Ref<Image>, 3> _ArrayBigCoinImage;
  Ref<CoolDownButton> _NextLevelButton, _GotoMainMenuButton;
  Ref<Object> guidePicture_, commonReward_, greatReward_, notEnough_;
  Ref<Image> _CommonRewardImage, _GreatRewardProgressImage;
  Ref<RawImage> _CommonRewardModelImage;
  float _AnimationCountTime = 0;
};

}  // namespace lumora
