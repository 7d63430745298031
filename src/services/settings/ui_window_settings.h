// The settings: five switches, and two sliders that only show the steering values.
#pragma once

#include "core/ui/ui_window.h"
#include "engine/resources/asset.h"

namespace lumora {

class Slider;
class Sprite;

class UIWindowSettings : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

  // Has no switch in the window.
  static void OnButtonDoubleClick();
  static void RefreshDoubleClickBtn() {}

 private:
  struct Switch {
    void Show(bool isOn) const;

    Ref<Object> on, off;
  };

  Switch BindSwitch(std::string_view name, void (*flip)());
  void RefreshSwitches() const;
  // The steering is not the player's to change.
  void OnChangeSwipeSpeed(float) {}
  void OnChangeAirSpeed(float) {}

  Switch music_, sound_, reminder_, shadow_, quality_;
  Ref<Slider> _swipeSlider, _airSlider;
  Asset<Sprite> _onPic, _offPic;  // A tick and a cross. The switches have pictures of their own.
};

}  // namespace lumora
