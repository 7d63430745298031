// A one-time pointer: a frame that follows a control, a hand on one side of it and a line of text,
// all chosen by an id from the design sheet.
#pragma once

#include <string>

#include "core/ui/ui_window.h"

namespace lumora {

class Text;
class UiRect;
namespace design {
struct GuideStepRow;
}

class GuideMask : public UIPanel {
 public:
  enum class Hand { NONE, RIGHT, LEFT, UP, DOWN };
  enum class InfoLoc { UP, MID, DOWN };

  // Does nothing if this device has shown that id before.
  static void ShowGuideMask(Ref<UiRect> rt, const std::string& id);
  static void CloseGuideMask();
  // Null for an id without a row.
  static const design::GuideStepRow* GetMaskConfig(const std::string& id);

  void OnInit() override;
  // Takes the control's rect, and optionally the id.
  void OnEnable(const UIParams& params) override;

  static inline bool isShowGuideMask = false;

 private:
  void OnUpdate() override { SetPos(); }

  void ShowGuide(const std::string& id);
  void SetPos();
  void SetAllHandDisable();
  Ref<UiRect> HandRect(Hand hand) const;

  Ref<UiRect> _target;
  Ref<UiRect> _handRight, _handLeft, _handUp, _handDown;
  Ref<UiRect> _infoTransform;
  Ref<Text> _infoText;
  Ref<UiRect> maskTo;
  InfoLoc _infoLoc = InfoLoc::UP;
};

}  // namespace lumora
