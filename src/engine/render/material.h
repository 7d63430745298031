// How a surface looks. Renderers whose materials differ only in colour still share a draw call.
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/resources/asset.h"

namespace lumora {

class Fields;
class Mesh;
class Texture;

enum class Shader : uint8_t {
  Lit,
  Unlit,
  Portal,  // Unlit; two copies of the texture slide by "_Offset" and "_Offset2".
  Sky,     // From the fog's colour at the horizon to "_Tint" x "_Exposure" overhead.
  // Image effects.
  Bloom,           // Adds a blurred copy of what is above `threshold`, times `intensity`.
  DistanceBlur,    // Blurs the picture from `threshold` of its height upwards.
  MaskTransition,  // "_MaskColor" covers the picture wherever "_MaskTex" is below "_MaskValue".
};

class Material {
 public:
  void Describe(Fields& f);

  // The fields by their property names; an unknown name is a Fault.
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);

  Shader shader = Shader::Lit;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  bool fog = true;
  bool grey = false;
  bool depthTest = true;
  Color color;                 // "_Color"
  Color tint;                  // "_TintColor" and "_Tint"; multiplies the colour.
  Color emission = kBlack;     // "_EmissionColor"; a low alpha keeps it to the outline.
  Asset<Texture> texture;      // "_MainTex"
  Asset<Texture> emissionMap;  // "_EmissionMap"; lit materials only.
  Vec2 tiling{1};
  Vec2 scroll{0};                 // Of the texture, in its widths and heights a second.
  float offset = 0, offset2 = 0;  // "_Offset", "_Offset2"

  // The sky.
  float exposure = 1;           // "_Exposure"
  float rotation = 0;           // "_Rotation": of the stars and clouds, in degrees.
  Color below{1, 1, 1, 0.35f};  // Straight down, the overhead colour times this, at this alpha.
  Asset<Mesh> scenery;          // Far ranges round the camera, a few hundred units out.
  Asset<Mesh> clouds;           // Blended in behind the scenery.
  Asset<Mesh> stars;            // Come out as the sky darkens.

  // Image effects.
  float intensity = 1, threshold = 0.7f;
  Color maskColor = kBlack;    // "_MaskColor"
  float maskValue = 0;         // "_MaskValue"
  Asset<Texture> maskTexture;  // "_MaskTex"
  bool invertMask = false;     // The keyword "INVERT_MASK".
};

}  // namespace lumora
