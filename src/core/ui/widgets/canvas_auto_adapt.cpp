// Makes its canvas match the screen's width or its height, whichever shows all of it. Once only.
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace lumora {

class CanvasAutoAdapt : public Component {
  void Awake() override {
    const Ref<Canvas> canvas = object()->Get<Canvas>();
    const float threshold = canvas->referenceSize.x / canvas->referenceSize.y;
    const float ratio = Display::size().x / Display::size().y;
    if (ratio != threshold) canvas->SetMatch(ratio < threshold ? 0 : 1);
  }
};

LUMORA_COMPONENT(CanvasAutoAdapt);

}  // namespace lumora
