/*
 * Builds the easing functions from a few ease-in curves and three helpers. In stretches a curve
 * between two values, Out runs it backwards with the ends swapped, and InOut joins the two at the
 * middle value. The public functions merely pair a curve with a form, so a new easing takes one
 * line, and a curve if it needs its own. Escaping a URL for mail stands apart from all this.
 */
#include "core/tavik/static_function.h"

#include "engine/base/math.h"
#include "platform/http_client.h"

namespace lumora {
namespace {

// Each curve is given by how it eases in. The other two forms are its mirror images.
using EaseIn = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return Quad(t) * Cubic(t); }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// At 0 this is 2 to the power of -10, about 0.001, so In has to supply the exact start itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// The root needs a `t` of at most 1. In sees to that by settling both ends before it calls the
// curve.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// The ends are exact, although the exponential curve only comes close to them.
float In(EaseIn curve, float a, float b, float t) {
  return t <= 0 ? a : t >= 1 ? b : LerpUnclamped(a, b, curve(t));
}

// Quad from 0 to 10 at 0.25 becomes In from 10 to 0 at 0.75: 10 - 10 * 0.5625 = 4.375.
float Out(EaseIn curve, float a, float b, float t) { return In(curve, b, a, 1 - t); }

float InOut(EaseIn curve, float a, float b, float t) {
  const float middle = (a + b) / 2;
  // Each half gets a full 0 to 1 of its own: 0.25 becomes 0.5 in the first, and 0.75 becomes 0.5
  // in the second. At exactly 0.5 the second half starts, and gives `middle`, so there is no jump.
  return t < 0.5f ? In(curve, a, middle, 2 * t) : Out(curve, middle, b, 2 * t - 1);
}

}  // namespace

namespace StaticFunction {

float EaseInQuad(float a, float b, float t) { return In(Quad, a, b, t); }
float EaseOutQuad(float a, float b, float t) { return Out(Quad, a, b, t); }
float EaseInCubic(float a, float b, float t) { return In(Cubic, a, b, t); }
float EaseInOutCubic(float a, float b, float t) { return InOut(Cubic, a, b, t); }
float EaseOutQuint(float a, float b, float t) { return Out(Quint, a, b, t); }
float EaseInSine(float a, float b, float t) { return In(Sine, a, b, t); }
float EaseOutSine(float a, float b, float t) { return Out(Sine, a, b, t); }
float EaseInOutSine(float a, float b, float t) { return InOut(Sine, a, b, t); }
float EaseOutExpo(float a, float b, float t) { return Out(Expo, a, b, t); }
float EaseInOutExpo(float a, float b, float t) { return InOut(Expo, a, b, t); }
float EaseInCirc(float a, float b, float t) { return In(Circ, a, b, t); }

std::string EscapeUrlForMail(std::string_view url) {
  std::string escaped = UrlEncode(url);
  // The search starts from the front each time, and ends because the replacement holds no plus
  // itself.
  for (size_t plus; (plus = escaped.find('+')) != escaped.npos;) escaped.replace(plus, 1, "%20");
  return escaped;
}

}  // namespace StaticFunction

float EaseUtil::EaseOutCubic(float a, float b, float t) { return Out(Cubic, a, b, t); }

}  // namespace lumora
