/*
 * Queues the layers of the sky as meshes centred on the eye, so that moving the camera never
 * brings them nearer. `AddSky` adds scenery, gradient, stars and clouds in that order, which
 * matters because stars and clouds blend with what is already there. Nothing is drawn until the
 * caller flushes the painter.
 */
#include "engine/render/gl/sky.h"

#include "engine/render/gl/painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace lumora::gl {
namespace {

// Has to lie between `kSkyNearClip` and `kSkyFarClip`, or the dome would be clipped away.
constexpr float kDomeRadius = 3000;
constexpr uint32_t kDomeSides = 20;
// Close together where the colour changes fastest.
constexpr float kDomeLatitudes[] = {-90, -46, -30, -18, -8, 0, 6, 13, 21, 29, 55, 90};
// Stars come out while the brightness overhead falls from the first to the second.
constexpr float kDuskBrightness = 0.3f, kNightBrightness = 0.14f;

// Wholly in mist, and so nothing but the sky's colour.
MeshData MakeDome() {
  MeshData dome;
  for (float latitude : kDomeLatitudes) {
    // Index of this ring's first vertex. The 12 latitudes with 20 sides each make 240 vertices and
    // 11 bands of 40 triangles.
    const auto ring = uint32_t(dome.vertices.size());
    for (uint32_t side = 0; side < kDomeSides; ++side) {
      const Vec3 direction = Euler(-latitude, 360.f * side / kDomeSides, 0) * kForward;
      // The second effect is what the vertex shader calls `hidden`. At its full value the
      // surface's own colour drops out and `SkyColor` alone remains.
      dome.vertices.push_back({.position = direction * kDomeRadius, .effects = {0, 255}});
      // The lowest ring has none below it to join to.
      if (ring == 0) continue;
      // The remainder closes the ring: after side 19 comes side 0 again. Subtracting `kDomeSides`
      // gives the same corner one ring lower.
      const uint32_t a = ring + side, b = ring + (side + 1) % kDomeSides;
      dome.indices.insert(dome.indices.end(),
                          {a - kDomeSides, a, b, a - kDomeSides, b, b - kDomeSides});
    }
  }
  return dome;
}

}  // namespace

Vec3 ZenithColor(const Material& sky) { return sky.tint.rgb() * sky.exposure; }

void AddSky(const Material& sky, Vec3 eye, Painter& painter) {
  // The painter's batches hold a bare pointer to the mesh until they are flushed, so the dome must
  // outlive this call.
  static const Mesh dome(MakeDome());
  static const Material solid, gradient{.shader = Shader::Unlit};
  static const Material blended{.blend = Blend::Alpha};
  static const Material added{.shader = Shader::Unlit, .blend = Blend::Additive, .twoSided = true};
  const Mat4 still = Compose(eye, Quat(), Vec3{1});
  // Only stars and clouds follow the sky's rotation; scenery and gradient stay put.
  const Mat4 turned = Compose(eye, Euler(0, sky.rotation, 0), Vec3{1});

  if (sky.scenery) painter.AddMesh(MeshState::Of(*sky.scenery, solid, 0), still, sky.color);
  painter.AddMesh(MeshState::Of(dome, gradient, 0), still);
  const float brightness = glm::dot(ZenithColor(sky), Vec3(0.3f, 0.59f, 0.11f));
  // Runs backwards, from bright to dark: a brightness of 0.22 gives (0.22 - 0.3) / (0.14 - 0.3) =
  // 0.5, so the stars are half out. By day it is not above 0 and they are left out.
  const float night = InverseLerp(kDuskBrightness, kNightBrightness, brightness);
  if (sky.stars && night > 0) {
    painter.AddMesh(MeshState::Of(*sky.stars, added, 0), turned, kWhite.WithAlpha(night));
  }
  if (sky.clouds) painter.AddMesh(MeshState::Of(*sky.clouds, blended, 0), turned);
}

}  // namespace lumora::gl
