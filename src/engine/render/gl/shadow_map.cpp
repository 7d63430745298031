/*
 * Fits a square depth map round the casters as the light sees them and draws them into it. `Draw`
 * works out the light's view, the covered volume and the projection, and `FeaturesFor` and
 * `matrix` then answer from those, so they describe the latest `Draw`. Drawing changes the bound
 * framebuffer, the viewport and the shared view block; the caller has to set its own again before
 * it draws the scene.
 */
#include "engine/render/gl/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/painter.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/mesh_renderer.h"

namespace lumora::gl {
namespace {

// Width of a texel in world units, as long as the map can still grow to hold the casters.
constexpr float kFinestTexel = 0.025f;
constexpr int kSmallestSize = 128;
// How far past the casters, along the light, a surface still counts as within reach of their
// shadows.
constexpr float kLongestShadow = 60;
// Left clear round the edge, because look-ups beyond the map repeat its border.
constexpr int kBorderTexels = 4;

}  // namespace

void ShadowMap::Draw(std::span<const MeshRenderer* const> casters, Vec3 direction,
                     Settings settings, Painter& painter) {
  empty_ = casters.empty();
  if (empty_) return;
  // A look rotation needs an up vector that is not parallel to its direction, so a steep light
  // takes `kForward` instead.
  const Vec3 up = std::abs(direction.y) > 0.7f ? kForward : kUp;
  lightView_ = glm::mat4_cast(glm::conjugate(LookRotation(direction, up)));
  // Starts from a real box, so that no default bounds stretch the volume. Each caster must have
  // bounds, as they are dereferenced here and in the loop.
  volume_ = casters[0]->WorldBounds()->Transformed(lightView_);
  for (const MeshRenderer* caster : casters) {
    const Bounds bounds = caster->WorldBounds()->Transformed(lightView_);
    volume_.Include(bounds.min);
    volume_.Include(bounds.max);
  }
  // One unit of room towards the light keeps the nearest caster off the clip plane. The far side
  // grows so that surfaces behind the casters pass the test in `FeaturesFor`.
  volume_.min.z -= 1;
  volume_.max.z += kLongestShadow;

  // Texels keep their size and their grid from frame to frame, or the edges would crawl.
  const float span = std::max(volume_.size().x, volume_.size().y);
  int size = kSmallestSize;
  texelSize_ = kFinestTexel;
  // Doubles the map first and coarsens the texels only at the size limit. 128 texels less the
  // border cover 120 * 0.025 = 3 units, and 256 cover 6.2. With a limit of 256 and a span of 7,
  // the texel grows once to 0.03125, which covers 7.75.
  while ((size - 2 * kBorderTexels) * texelSize_ < span) {
    if (size < settings.largestSize) {
      size *= 2;
    } else {
      texelSize_ *= 1.25f;
    }
  }
  // Rounds the centre down to a whole texel, so the map moves in whole steps. With size 128 and a
  // texel of 0.025, a centre of 1.03 becomes texel 41, and the low edge is (41 - 64) * 0.025 =
  // -0.575.
  const Vec2 low = (glm::floor(Vec2(volume_.center()) / texelSize_) - size / 2.f) * texelSize_;
  const Vec2 high = low + size * texelSize_;
  projection_ = glm::orthoLH_NO(low.x, high.x, low.y, high.y, volume_.min.z, volume_.max.z);

  // Must precede `BindTarget`, which picks the filter by it.
  soft_ = settings.soft;
  BindTarget(size);
  SetView({.viewProjection = projection_ * lightView_});
  // The painter must come in empty, since `Flush` draws whatever is queued in it into the map.
  for (const MeshRenderer* caster : casters) {
    painter.AddMesh({.mesh = caster->mesh.get(), .features = kDepthOnly},
                    caster->object()->worldMatrix());
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more on slopes, so that lit surfaces do not
  // shadow themselves. It is global state and is switched off again after the flush.
  glPolygonOffset(2, 8);
  painter.Flush(true);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::BindTarget(int size) {
  // Works on the shadow unit and leaves the texture bound there, where the scene's shaders look
  // for it.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    texture_ = MakeTexture();
    // The shader reads the map through a `sampler2DShadow`, which needs comparison switched on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    // With comparison on, a linear filter blends the results of neighbouring tests, not their
    // depths, and so softens the edge.
    glTexParameteri(GL_TEXTURE_2D, filter, soft_ ? GL_LINEAR : GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // `size_` starts at 0, so the first call always allocates. Later ones keep the storage until the
  // size changes.
  if (size != size_) {
    size_ = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
}

uint32_t ShadowMap::FeaturesFor(const Bounds& bounds) const {
  // Both boxes are in the light's space and enclose their contents loosely, so a surface may be
  // told to look up a shadow that misses it.
  if (empty_ || !bounds.Transformed(lightView_).Intersects(volume_)) return 0;
  return soft_ ? kShadowed | kSoft : kShadowed;
}

Mat4 ShadowMap::matrix() const {
  // Takes clip coordinates from -1..1 to the 0..1 of texture and depth: -1 becomes 0 and 1 stays
  // 1.
  return Compose(Vec3{0.5f}, Quat(), Vec3{0.5f}) * projection_ * lightView_;
}

}  // namespace lumora::gl
