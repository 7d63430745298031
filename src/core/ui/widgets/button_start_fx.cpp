// Makes a start button swell under the finger while a glow spreads from it.
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace lumora {
namespace {

constexpr float kSwell = 1.05f;
constexpr float kSwellSeconds = 0.1f;

}  // namespace

class ButtonStartFX : public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("_insideTrf", _insideTrf)("_timeFX", _timeFX);
    f("_targetAlpha", _targetAlpha)("_targetScale", _targetScale);
  }

  // The glow goes back to its own size first, so each press spreads it afresh from 1 to
  // _targetScale.
  void OnPointerDown(const PointerEvent&) override {
    const Ref<Object> glow = _insideTrf->object();
    glow->SetLocalScale(Vec3{1});
    tween::Scale(glow, Vec3{_targetScale}, _timeFX, Ease::InOutSine).RealTime();
    Animate(_targetAlpha, kSwell);
  }
  // Releasing fades the glow and shrinks the button, but does not scale the glow back; the next
  // press does that.
  void OnPointerUp(const PointerEvent&) override { Animate(0, 1); }

 private:
  // Keeps the glow invisible until the first press.
  void OnStart() override { _insideTrf->color.a = 0; }

  // The glow fades over _timeFX, while the button changes size in a fixed 0.1 s.
  void Animate(float glowAlpha, float buttonScale) {
    tween::Fade(_insideTrf, glowAlpha, _timeFX).RealTime();
    tween::Scale(object(), Vec3{buttonScale}, kSwellSeconds, Ease::Linear).RealTime();
  }

  Ref<Image> _insideTrf;
  float _timeFX = 0.3f;
  float _targetAlpha = 1;
  float _targetScale = 2;
};

LUMORA_COMPONENT(ButtonStartFX);

}  // namespace lumora
