/*
 * Draws a small shaded picture of a triangle mesh without a graphics device. Canvas keeps a colour
 * and a depth for each sample, and Fill draws one triangle into them, nearest surface first in
 * rank whatever the drawing order. Finished derives outlines from the depths of neighbouring
 * samples, so all triangles must be filled before it is called. PaintPortrait runs both steps and
 * averages the samples into pixels.
 */
#include "bake/portrait/portrait_painter.h"

#include <limits>
#include <vector>

namespace lumora {
namespace {

constexpr int kOversampling = 3;
// An empty sample lies behind everything, so the depth test and the outline need no special case
// for it.
constexpr float kFar = std::numeric_limits<float>::infinity();
const Vec3 kToLight = glm::normalize(Vec3{-0.45f, 0.6f, -0.66f});
const Vec3 kShadeTint{0.74f, 0.68f, 0.8f}, kLightTint{1.08f, 1.05f, 1};
const Vec3 kInk = Color::Hex(0x1c2233).rgb();
constexpr float kOutline = 0.02f;   // In the picture's units, as are the next two.
constexpr float kDepthEdge = 0.3f;  // A step back by this much is outlined too.
constexpr float kDiscRadius = 0.96f;

struct Sample {
  Vec4 color{0};
  float depth = kFar;
};

class Canvas {
 public:
  explicit Canvas(int size) : size_(size), samples_(size * size) {}

  void Fill(const PortraitCorner* corners);
  // The colour of a sample, with the outline and the backdrop.
  Vec4 Finished(int x, int y, const PortraitLook& look) const;

 private:
  // The view spans -1 to 1 with y upwards: on a canvas of 300, (-1, 1) becomes (0, 0) and the
  // middle (150, 150).
  Vec2 ToSamples(Vec3 point) const { return Vec2{point.x + 1, 1 - point.y} * (size_ / 2.f); }
  float NearestAround(int x, int y) const;

  int size_;
  std::vector<Sample> samples_;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec3 Lit(const PortraitCorner& corner) {
  // Runs from -0.2 on the side turned away to 1 towards the light. Full glow leaves the plain
  // colour.
  const float light = 0.4f + 0.6f * glm::dot(Normalized(corner.normal), kToLight);
  return corner.color * Lerp(Lerp(kShadeTint, kLightTint, light), Vec3{1}, corner.glow);
}

void Canvas::Fill(const PortraitCorner* corners) {
  const Vec2 a = ToSamples(corners[0].position), b = ToSamples(corners[1].position),
             c = ToSamples(corners[2].position);
  // Positive if the corners run clockwise in the picture; rejecting zero also keeps the division
  // below valid.
  const float area = Cross(b - a, c - a);
  if (area <= 0) return;  // It faces away.

  const glm::mat3 colors{Lit(corners[0]), Lit(corners[1]), Lit(corners[2])};
  const Vec3 depths{corners[0].position.z, corners[1].position.z, corners[2].position.z};
  // Corners may lie outside the picture, but samples_ must not be indexed there.
  const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.f);
  const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)), size_ - 1.f);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 p = Vec2(x, y) + 0.5f;
      // Each corner's share is the area of the triangle opposite to it; a negative share means
      // that the sample lies outside.
      const Vec3 weights =
          Vec3{Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)} / area;
      const float depth = glm::dot(weights, depths);
      Sample& sample = samples_[y * size_ + x];
      if (weights.x < 0 || weights.y < 0 || weights.z < 0 || depth >= sample.depth) continue;
      sample = {Vec4{colors * weights, 1}, depth};
    }
  }
}

float Canvas::NearestAround(int x, int y) const {
  // The diagonals use 0.7 to reach about as far as the straight ways.
  static const Vec2 kWays[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                               {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
  float nearest = kFar;
  for (const Vec2& way : kWays) {
    const glm::ivec2 at =
        glm::clamp(Vec2(x, y) + 0.5f + way * (kOutline * size_ / 2), 0.f, size_ - 1.f);
    nearest = std::min(nearest, samples_[at.y * size_ + at.x].depth);
  }
  return nearest;
}

Vec4 Canvas::Finished(int x, int y, const PortraitLook& look) const {
  const Sample& sample = samples_[y * size_ + x];
  Vec4 color = sample.color;
  if (look.outline && NearestAround(x, y) + kDepthEdge < sample.depth) {
    // The ink falls on the farther side of a step: solid over empty samples, a 30 percent blend
    // over a surface.
    color = Vec4{color.a > 0 ? Lerp(Vec3(color), kInk, 0.3f) : kInk, 1};
  }
  if (!look.backdrop) return color;

  const float radius = glm::length(Vec2(x, y) * (2.f / size_) - 1.f);
  // The rim takes 0.96 to 0.98; beyond it the figure is cut off too.
  if (radius > kDiscRadius) return radius < kDiscRadius + kOutline ? Vec4{kInk, 1} : Vec4{0};
  return color.a > 0 ? color : Vec4{Lerp(look.backdrop->rgb(), Vec3{1}, 0.55f * (1 - radius)), 1};
}

}  // namespace

Bitmap PaintPortrait(std::span<const PortraitCorner> corners, const PortraitLook& look) {
  Canvas canvas(look.size * kOversampling);
  for (size_t i = 0; i + 2 < corners.size(); i += 3) canvas.Fill(&corners[i]);

  Bitmap picture = Bitmap::Blank(look.size, look.size);
  for (int i = 0; i < look.size * look.size; ++i) {
    Vec4 sum{0};
    for (int n = 0; n < kOversampling * kOversampling; ++n) {
      sum += canvas.Finished(i % look.size * kOversampling + n % kOversampling,
                             i / look.size * kOversampling + n / kOversampling, look);
    }
    // Empty samples add no colour, so dividing by the alpha sum averages the covered ones: with 3
    // of 9 covered, their mean colour gets an alpha of a third.
    Vec3 rgb = sum.a > 0 ? Vec3(sum) / sum.a : kInk;
    if (look.grey) rgb = Vec3{0.2f + 0.6f * glm::dot(rgb, Vec3{0.3f, 0.59f, 0.11f})};
    const Vec4 pixel{rgb, sum.a / (kOversampling * kOversampling)};
    for (int n = 0; n < 4; ++n) picture.pixels[i * 4 + n] = uint8_t(Clamp01(pixel[n]) * 255 + 0.5f);
  }
  return picture;
}

}  // namespace lumora
