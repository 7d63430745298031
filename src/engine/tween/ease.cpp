/*
 * Turns a time from 0 to 1 into progress along a named curve. Eased answers the two ends and the
 * linear case itself, then splits the enum value by arithmetic into a family and a form. Each
 * family is written out once, in In, and its other forms are had by turning that round.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace lumora {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // Swings a tenth past the goal.
constexpr float kElasticPeriod = 0.3f;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// A ball dropped on the goal: one fall and three ever smaller parabolas.
float BounceOut(float t) {
  const auto arc = [t](float middle, float floor) {
    const float x = t * 2.75f - middle;
    return x * x + floor;
  };
  // Neighbouring arcs meet on the goal: at t = 1 / 2.75 the first gives 1, and the second 0.25 +
  // 0.75.
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The In form of a family; the other two are its reflections.
float In(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kHalfTurn / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / kElasticPeriod);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Some curves miss their ends, as Expo does with 2^-10 at 0, so the ends are answered here.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // OutQuad is 5, so index 4 gives family 1, Quad, and form 1, Out. Family must keep the order of
  // Ease.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return In(family, t);
  if (index % 3 == 1) return 1 - In(family, 1 - t);
  // Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace lumora
