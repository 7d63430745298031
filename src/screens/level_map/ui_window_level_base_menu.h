// The level map: sixty levels down one scrolling road, a pin on the next to play, and the way still
// to go to the next boss.
#pragma once

#include <vector>

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Image;
class LabourManager;
class ScrollView;
class Slider;
class Text;
class UIWindowLevelButton;

class UIWindowLevelBaseMenu : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

  // No control is bound to these two.
  void LoadLevelBase();
  void StartRun() {}

 private:
  // A cloud at the end of the road, which parts once its world's realm has been rebuilt.
  struct CloudItem {
    void TryOpen();

    Ref<Object> go;
    bool opened = false;
  };

  static constexpr char gotPath[] = "icon_newitemback";
  static constexpr char notGotPath[] = "icon_dajiang2";
  static constexpr char passPath[] = "icon_got";
  static constexpr char notPassPath[] = "icon_not_yet";

  void FindClouds();
  void ConfigLevelButton();
  void PlacePin(int level);
  void LockAtPinPosition();
  void ShowProgress();
  void OnScrollValueChanged(Vec2 position);
  static bool ShowCloudX(int index);
  void OnClickBack();

  Ref<CoolDownButton> _backBt;
  std::vector<Ref<UIWindowLevelButton>> _levelButtonList;
  Ref<Image> _pin;
  Ref<ScrollView> _scroll;
  std::vector<CloudItem> cloudItems;
  Ref<LabourManager> groupLabour;
  Ref<Slider> beginSlider, middleSlider;
  Ref<Text> beginLevelTxt, middleLevelTxt;
  Ref<Image> middleLevelCharIcon, middleLevelPassIcon, middleRewardBG;
};

}  // namespace lumora
