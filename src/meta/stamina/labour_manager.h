// The stamina counter of the level map. It also pays out the points that have fallen due, one a
// frame; they are reckoned from a saved time, so none is lost while it is hidden.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Image;
class Slider;
class Text;

class LabourManager : public UIWindowComponent {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  void RefreshLabourNumText();
  void CheckOpenAddLabour();

 private:
  void OnUpdate() override;
  void Regenerate();
  void ShowFull();

  Ref<Text> LabourText, TimeText;
  Ref<Image> _infiniteIcon;
  Ref<Slider> _labourNumSlider;
  Ref<CoolDownButton> _btnAdd;
  Ref<Object> _btnAddIcon;
};

}  // namespace lumora
