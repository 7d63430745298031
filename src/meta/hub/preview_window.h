// A window that shows a prize on the preview stage. The stage is on while the window is, and its
// picture is held back while the window moves in or out.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class PreviewWindow : public UIWindow {
 public:
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 protected:
  void OnAnimIn() override;
  void OnAnimInEnd() override;
  void OnAnimOut() override;
  void OnAnimOutEnd() override;

  Ref<Object> _CharacterModelTransparent;  // The stage's picture.
};

}  // namespace lumora
