// The background of the hub: it holds a component for each realm and shows the current one.
#pragma once

#include <map>

#include "core/ui/ui_window.h"
#include "data/config/world_map.h"

namespace lumora {

class CultivateComponent;

class UIPanelCultivate : public UIPanel {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  // Given `false`, the realm's scene stays in view behind the next window.
  void OnDisable(const UIParams& params) override;

  void OnThemeChange();
  void RefreshOpenAnimTheme();

 private:
  std::map<WorldMap, Ref<CultivateComponent>> map2Cutivate;
};

}  // namespace lumora
