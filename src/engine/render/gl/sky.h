// The sky round a camera: the gradient, the far scenery, the clouds and the stars.
#pragma once

#include "engine/base/math.h"

namespace lumora {
class Material;
}

namespace lumora::gl {

class Painter;

inline constexpr float kSkyNearClip = 20, kSkyFarClip = 4000;

Vec3 ZenithColor(const Material& sky);
void AddSky(const Material& sky, Vec3 eye, Painter& painter);

}  // namespace lumora::gl
