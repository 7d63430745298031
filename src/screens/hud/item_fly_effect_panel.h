// Flies an item's icon across the screen, on real time, and says when it has arrived.
#pragma once

#include <functional>

#include "core/ui/ui_window.h"
#include "engine/resources/asset.h"
#include "engine/scene/routine.h"

namespace lumora {

class Image;
class Sprite;
class UiRect;

class ItemFlyEffectPanel : public UIPanel {
 public:
  // The one open parameter.
  struct ItemFlyEffectConfig {
    Ref<UiRect> startRect, tragetRect;
    Asset<Sprite> icon;
    std::function<void()> complete;
  };

  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  // Takes its own target and action, so that a second flight cannot replace those of the first.
  Routine ItemFlyAnimation(Ref<UiRect> targetRect, std::function<void()> onComplete);

  Ref<Object> itemRect;
  Ref<Image> itemIcon;
};

}  // namespace lumora
