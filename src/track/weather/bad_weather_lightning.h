// The storm drawn over a lightning stretch. The flashes are its template's own animation.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class Animator;

class BadWeatherLightning : public UIPanel {
 public:
  void OnInit() override;

 private:
  Ref<Animator> _burst;
};

}  // namespace lumora
