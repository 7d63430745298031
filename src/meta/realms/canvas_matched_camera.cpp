// Widens its camera's view as the canvas grows taller, so that a control laid out over a point of
// the scene stays over it on every screen.
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_space.h"

namespace lumora {

class CanvasMatchedCamera : public Behaviour {
 public:
  void Describe(Fields& f) override { f("fieldOfView", fieldOfView); }

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const float tallness = ui::ScreenSize().y / ui::kReferenceSize.y;
    const float rise = std::tan(fieldOfView * kDegToRad / 2) * tallness;
    object()->Get<Camera>()->fieldOfView = 2 * std::atan(rise) / kDegToRad;
  }

  float fieldOfView = 60;  // On a canvas of the reference size.
};

LUMORA_COMPONENT(CanvasMatchedCamera);

}  // namespace lumora
