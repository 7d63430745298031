// The base of the character window's tabs, which keep their model out of sight while it animates.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class PreviewTab : public UIWindowComponent {
 protected:
  void OnAnimIn() override { modelPicture_->SetActive(false); }
  void OnAnimInEnd() override { modelPicture_->SetActive(true); }
  void OnAnimOut() override { modelPicture_->SetActive(false); }
  void OnAnimOutEnd() override { modelPicture_->SetActive(true); }

  Ref<Object> modelPicture_;
};

}  // namespace lumora
