// The shadows of one view. The map covers only what casts one, often a single figure, so it is
// small and few surfaces have to look into it.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace lumora {
class MeshRenderer;
}

namespace lumora::gl {

class Painter;

class ShadowMap {
 public:
  struct Settings {
    int largestSize;
    bool soft;
  };

  // With no casters nothing is drawn and nothing is covered.
  void Draw(std::span<const MeshRenderer* const> casters, Vec3 direction, Settings settings,
            Painter& painter);
  // What the shader of something within these bounds needs: nothing, if no shadow can reach it.
  uint32_t FeaturesFor(const Bounds& bounds) const;

  // From the world to the map's texture and depth.
  Mat4 matrix() const;
  float texelSize() const { return texelSize_; }

 private:
  void BindTarget(int size);

  bool empty_ = true, soft_ = false;
  Mat4 lightView_{1}, projection_{1};
  Bounds volume_;  // In the light's space.
  float texelSize_ = 0;
  int size_ = 0;
  unsigned framebuffer_ = 0, texture_ = 0;
};

}  // namespace lumora::gl
