// Shows a tutorial step: a speech box, and either a dim to tap or a frame round a control of
// another screen, with a copy of that control on top that takes the only taps.
#pragma once

#include <functional>
#include <string>

#include "core/ui/ui_window.h"
#include "screens/tutorial/tutorial_info_pos.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;
class UiRect;

class UIPanelTutorial : public UIPanel {
 public:
  using InfoPos = TutorialInfoPos;

  static void ShowTutorial(std::string content, bool isTransparent);
  static void ShowTargetTutorial(std::string content, bool isTransparent, bool isShowInfo,
                                 InfoPos infoPos, Ref<Object> obj, std::function<void()> _click);

  void OnInit() override { FindAllObjects(); }
  // Takes the arguments of ShowTargetTutorial, or any number of the first of them.
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void OnUpdate() override;

  void FindAllObjects();
  void OnClickBtnSkip();
  void TypeIn(std::string content);

  bool IsTargetShown() const;
  void ShowHighlight(bool shown);
  void CopyTarget();
  void AnimateCopy();
  void CheckResetOrder();
  void FollowTarget();
  void SetTargetRect(const Object& target);
  void OnClickCopy();
  void DestoryTarget();
  void ReleaseTarget();

  Ref<Image> _background;
  Ref<Text> _tutorialText;
  Ref<Object> _info;
  Ref<UiRect> _highLight;
  Ref<Object> targetObj;  // The copy.
  Ref<Object> btnTarget;  // The control itself.
  Ref<CoolDownButton> _btnSkip;
  Ref<Object> hand_;
  Ref<CoolDownButton> copyButton_;
  std::function<void()> click_;
  bool showsInfo_ = true;
  bool hidTarget_ = false;
};

}  // namespace lumora
