// The window shown during a run. It is opened with one parameter, its variant.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

// TODO(later): everything of the HUD but the steering controls.
class UIWindowInGame : public UIWindow {
 public:
  enum class INGAME_WINDOW_TYPE { LEVEL, BOSS, ENDLESS, WEEKLY_GAME };

  void OnInit() override {}
};

}  // namespace lumora
