// Easing curves for code that moves things by hand. Each goes from `a` to `b` as `t`, which is
// clamped, goes from 0 to 1.
#pragma once

#include <string>
#include <string_view>

namespace lumora {
namespace StaticFunction {

float EaseInQuad(float a, float b, float t);
float EaseOutQuad(float a, float b, float t);
float EaseInCubic(float a, float b, float t);
float EaseInOutCubic(float a, float b, float t);
float EaseOutQuint(float a, float b, float t);
float EaseInSine(float a, float b, float t);
float EaseOutSine(float a, float b, float t);
float EaseInOutSine(float a, float b, float t);
float EaseOutExpo(float a, float b, float t);
float EaseInOutExpo(float a, float b, float t);
float EaseInCirc(float a, float b, float t);

// A colour channel from its byte.
constexpr float GetValueColor(float value) { return value / 255; }
// Escaped for a "mailto:" address, where "+" does not stand for a space.
std::string EscapeUrlForMail(std::string_view url);

}  // namespace StaticFunction

namespace EaseUtil {

float EaseOutCubic(float a, float b, float t);

}  // namespace EaseUtil
}  // namespace lumora
