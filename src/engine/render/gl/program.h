// The shader programs, compiled on first use for each set of features.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/math.h"

namespace lumora::gl {

enum Attribute { kPosition, kUv, kColor, kNormal, kEffects, kFirstInstanceAttribute };
enum TextureUnit { kMainUnit, kSecondUnit, kShadowUnit };

// One of the first four, and any of the rest. Each is a macro in the shader source.
enum Feature : uint32_t {
  kMesh = 1 << 0,
  kList = 1 << 1,
  kDepthOnly = 1 << 2,
  kEffect = 1 << 3,
  kLit = 1 << 4,
  kFog = 1 << 5,
  kTextured = 1 << 6,
  kEmissionMap = 1 << 7,
  kShadowed = 1 << 8,
  kPortal = 1 << 9,
  kGrey = 1 << 10,
  kCutOut = 1 << 11,
  kBlur = 1 << 12,
  kGlow = 1 << 13,
  kUpperPart = 1 << 14,
  kMask = 1 << 15,
  kSoft = 1 << 16,
};

// What every shader knows about the view; the layout is that of its block in the source.
struct ViewBlock {
  Mat4 viewProjection{1};
  Mat4 shadowMatrix{1};
  Vec4 eye;
  Vec4 toLight, lightColor;
  Vec4 ambientSky, ambientEquator, ambientGround;
  Vec4 shadowColor;  // w: how far a point is lifted off its surface to look up its shadow.
  Vec4 horizon, zenith, nadir;
  Vec4 fog;   // Linear scale and offset, exponential density, squared density.
  Vec4 fade;  // Scale and offset.
};

// `uv` is a scale and an offset; `parameters` depend on the features.
void UseProgram(uint32_t features, Vec4 uv = {1, 1, 0, 0}, Vec4 parameters = {});
void SetView(const ViewBlock& block);
// Points an attribute at the bound buffer. Integers are read as fractions.
void SetAttribute(int attribute, int components, unsigned type, int stride, size_t offset);
void Switch(unsigned capability, bool on);
void CountDraw(int triangles);

}  // namespace lumora::gl
