// Draws image effects over a finished picture.
#pragma once

#include "engine/render/gl/surface.h"

namespace lumora {
class Material;
}

namespace lumora::gl {

class EffectPass {
 public:
  void Apply(const Material& effect, const Surface& picture);

 private:
  // Leaves a small, blurred copy of what is brighter than `threshold` as the main texture.
  void Blur(const Surface& picture, float threshold);

  Surface small_[2];
};

}  // namespace lumora::gl
