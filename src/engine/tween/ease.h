// The named easing curves that tweens and animation keys share.
#pragma once

namespace lumora {

// After Linear, each family comes as In, Out, InOut; Eased() relies on that order.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Progress along the curve at time t: exactly 0 for t <= 0 and exactly 1 for t >= 1.
float Eased(Ease ease, float t);

}  // namespace lumora
