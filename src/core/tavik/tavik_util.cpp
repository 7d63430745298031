/*
 * Free functions that keep no state of their own, for coloured text, conversions, plane geometry,
 * the camera and the display. The colouring functions build on one another: a Color becomes hex
 * digits, and these go into the tag around the text. The line test works on the side bits from
 * ComputeOutCode, and the aspect checks share one tolerance.
 */
#include "core/tavik/tavik_util.h"

#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"

namespace lumora::TavikUtil {
namespace {

// Wide enough for 1.78 to match 16:9, which is 1.7778, yet too narrow to confuse 5:3 with 1.6.
constexpr float kAspectTolerance = 0.01f;
constexpr char kDebugFile[] = "Debug_FILE_MESSAGE.txt";

// One bit for each side, so that two points can be compared at once: a bit set in both codes means
// that both lie beyond that side.
enum OutCode { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

// The sides of the rectangle that a point lies beyond.
int ComputeOutCode(Vec2 point, Vec2 min, Vec2 max) {
  return (point.x < min.x) * kLeft | (point.x > max.x) * kRight | (point.y < min.y) * kBottom |
         (point.y > max.y) * kTop;
}

bool HasAspect(float aspect) {
  // This is width over height, so a portrait screen matches none of the ratios asked for below.
  return std::abs(Display::size().x / Display::size().y - aspect) <= kAspectTolerance;
}

Vec3 ViewCorner(float x, float y) { return {Vec2(Camera::Main()->ViewportToWorld({x, y, 0})), 0}; }

}  // namespace

std::string CreateStrings(std::initializer_list<std::string_view> strs) {
  std::string joined;
  for (const std::string_view text : strs) joined += text;
  return joined;
}

std::string ColorToHex(Color color) {
  // Clamping keeps each channel to two digits: 1.5 gives FF, and 0.5 gives 127.5, rounded to 128,
  // which is 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string CreateRichTextColorString(std::string_view text, Color color) {
  return CreateRichTextColorString(text, ColorToHex(color));
}

std::string CreateRichTextColorString(std::string_view text, std::string_view hexColor) {
  return CreateStrings({"<color=#", hexColor, ">", text, "</color>"});
}

std::string CreateRichTextColorString(std::string text, std::string_view replaceStr,
                                      std::string_view replaceStrValue, Color color) {
  // An empty string is found at every position, so the loop below would never end.
  if (replaceStr.empty()) return text;
  const std::string coloured = CreateRichTextColorString(replaceStrValue, color);
  // The search goes on behind the inserted text, so a replacement that contains `replaceStr` is
  // not replaced again.
  for (size_t at = 0; (at = text.find(replaceStr, at)) != text.npos; at += coloured.size()) {
    text.replace(at, replaceStr.size(), coloured);
  }
  return text;
}

// A part of a frame is dropped: 0.25 seconds at 10 frames a second give 2.
int convertTimeToFrames(float time, float fps) { return std::floor(time / (1 / fps)); }

float RoundFloatTo2Digit(float value) { return std::trunc(value * 100) / 100; }

bool VectorsSameDirection(Vec3 u, Vec3 v) {
  const auto sameSign = [](float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); };
  // The first vector is turned by 90 degrees in the plane, and its dot product with the other is 0
  // when the two are parallel: (1, 2) and (2, 4) give -2 * 2 + 1 * 4 = 0. The sign checks rule out
  // opposite directions.
  return sameSign(u.x, v.x) && sameSign(u.y, v.y) && glm::dot(Vec3(-u.y, u.x, u.z), v) == 0;
}

std::vector<Vec3> GetArrangePositionCircle(int size, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < size; ++i) {
    // Runs counter-clockwise from the positive x axis: four points lie at 0, 90, 180 and 270
    // degrees. The full circle is not repeated, and a `size` of 0 gives an empty list.
    const float angle = 2 * kPi * i / size;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
  }
  return points;
}

// Clips the segment against one side after another, by the Cohen-Sutherland method.
bool CheckLineIntersectRectangle(float x0, float y0, float x1, float y1, float xmin, float ymin,
                                 float xmax, float ymax) {
  const Vec2 min(xmin, ymin), max(xmax, ymax);
  Vec2 a(x0, y0), b(x1, y1);
  // Each end is clipped twice at most; rounding could otherwise keep it circling a corner.
  for (int clips = 0; clips <= 4; ++clips) {
    const int codeA = ComputeOutCode(a, min, max), codeB = ComputeOutCode(b, min, max);
    if (!(codeA | codeB)) return true;
    // Both ends lie beyond the same side, so no part of the segment can reach the rectangle.
    if (codeA & codeB) return false;

    // For (-1, 1) to (3, 1) and a rectangle from 0 to 2 both ways, the first pass moves `a` to (0,
    // 1), the second moves `b` to (2, 1), and the third finds both inside.
    const int code = codeA ? codeA : codeB;
    const int axis = code & (kTop | kBottom) ? 1 : 0;
    const float edge = (code & (axis ? kTop : kRight) ? max : min)[axis];
    // The divisor is not 0: just one of the ends lies beyond this side, so they differ along the
    // axis.
    Vec2 onEdge = LerpUnclamped(a, b, (edge - a[axis]) / (b[axis] - a[axis]));
    // Set outright, because a rounding error could leave the point just outside and its bit still
    // set.
    onEdge[axis] = edge;
    (codeA ? a : b) = onEdge;
  }
  return false;
}

Vec3 GetThirdPointOfTriangle(Vec3 firstPoint, Vec3 secondPoint, float strength) {
  const Vec3 half = (secondPoint - firstPoint) / 2.f;
  // Picks the sign that makes the offset point up: (0, 0) and (4, 0) with a strength of 1 give (2,
  // 2). For two points with the same x the offset is purely sideways.
  const float side = firstPoint.x > secondPoint.x ? 1 : -1;
  return firstPoint + half + Vec3(half.y, -half.x, 0) * side * strength;
}

float GetRotationAnim(Vec3 position, Vec3 desPosition) {
  return std::atan2(desPosition.y - position.y, desPosition.x - position.x) * kRadToDeg;
}

Vec3 GetTopRightScreenPosition() { return ViewCorner(1, 1); }
Vec3 GetBottomLeftScreenPosition() { return ViewCorner(0, 0); }

bool Is4x3Resolution() { return HasAspect(4.f / 3); }
bool Is16x10Resolution() { return HasAspect(1.6f); }
bool Is16x9Resolution() { return HasAspect(1.78f); }
bool Is3x2Resolution() { return HasAspect(1.5f); }
bool Is5x3Resolution() { return HasAspect(5.f / 3); }

Asset<Texture> GetCameraRenderTarget(const Camera& camera) {
  return Texture::FromBitmap(render::Capture(camera));
}

void SaveToDebugFile(std::string_view text) {
  // The stream lasts for this statement only, so the file is closed again before the return. If it
  // cannot be opened, the text is dropped silently.
  std::ofstream(kDebugFile, std::ios::app) << text << "\n\n";
}

}  // namespace lumora::TavikUtil
