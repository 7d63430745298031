// A hand that taps again and again, with a ring spreading from its finger. It runs on real time.
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace lumora {
namespace {

// The times fit together: the hand takes 0.5 s down and 0.5 s up, and the ring starts at 0.3 s and
// grows for 0.7 s, so both end at about 1 s. The ring has faded by 0.8 s.
constexpr float kHandPressed = 0.8f;
constexpr float kHandSeconds = 0.5f;
constexpr float kRingDelay = 0.3f;
constexpr float kRingSeconds = 0.7f;
constexpr float kRingScale = 1.3f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

class AnimHint : public Behaviour {
 public:
  void Describe(Fields& f) override { f("_circle", _circle)("_hand", _hand); }

 private:
  void OnEnable() override { PlayCycle(); }
  // The cycle renews itself, so it has to be stopped here. The ring needs two kills because its
  // scale and its fade have different targets.
  void OnDisable() override {
    tween::Kill(_hand);
    tween::Kill(_circle);
    if (_circle) tween::Kill(_circle->Get<CanvasGroup>());
  }

  void PlayCycle() {
    const Ref<CanvasGroup> ring = _circle->Get<CanvasGroup>();
    // The last cycle left the ring transparent and at 1.3 times its size.
    ring->alpha = 1;
    _circle->SetLocalScale(Vec3{0});
    tween::Scale(_hand, Vec3{kHandPressed}, kHandSeconds, Ease::InQuart)
        .RealTime()
        .OnComplete([hand = _hand] {
          tween::Scale(hand, Vec3{1}, kHandSeconds, Ease::OutQuart).RealTime();
        });
    tween::Fade(ring, 0, kFadeSeconds, Ease::InQuart).RealTime().Delay(kFadeDelay);
    // This tween is the last to end, so it starts the next cycle.
    tween::Scale(_circle, Vec3{kRingScale}, kRingSeconds, Ease::OutQuad)
        .RealTime()
        .Delay(kRingDelay)
        .OnComplete([this] { PlayCycle(); });
  }

  Ref<Object> _circle;
  Ref<Object> _hand;
};

LUMORA_COMPONENT(AnimHint);

}  // namespace lumora
