/*
 * Maps property names such as "_Color" to the fields of a material, so that code can read or
 * change them by name at run time. Three tables, one per value type, hold pointers to members.
 * Member looks a name up in the table it is given, and the getter and setters apply the pointer it
 * returns to their own material. A name is found only in the table of its type, so
 * GetFloat("_Color") throws.
 */
#include "engine/render/material.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace lumora {
namespace {

template <class T>
using Properties = std::map<std::string_view, T Material::*>;

// "_Tint" and "_TintColor" share one field, so setting either replaces the other.
const Properties<Color> kColors = {{"_Color", &Material::color},
                                   {"_Tint", &Material::tint},
                                   {"_TintColor", &Material::tint},
                                   {"_EmissionColor", &Material::emission},
                                   {"_MaskColor", &Material::maskColor}};
const Properties<float> kFloats = {{"_Offset", &Material::offset},
                                   {"_Offset2", &Material::offset2},
                                   {"_Exposure", &Material::exposure},
                                   {"_Rotation", &Material::rotation},
                                   {"_MaskValue", &Material::maskValue}};
const Properties<Asset<Texture>> kTextures = {{"_MainTex", &Material::texture},
                                              {"_EmissionMap", &Material::emissionMap},
                                              {"_MaskTex", &Material::maskTexture}};

template <class T>
T Material::*Member(const Properties<T>& properties, std::string_view name) {
  const auto found = properties.find(name);
  // Throwing here keeps the callers from applying a pointer that leads to no field.
  if (found == properties.end()) throw Fault(fmt::format("A material has no '{}'", name));
  return found->second;
}

}  // namespace

LUMORA_ASSET(Material);

void Material::Describe(Fields& f) {
  f("shader", shader)("blend", blend)("twoSided", twoSided)("fog", fog)("grey", grey);
  f("depthTest", depthTest)("color", color)("tint", tint)("emission", emission);
  f("texture", texture)("emissionMap", emissionMap)("tiling", tiling)("scroll", scroll);
  f("exposure", exposure)("rotation", rotation)("below", below);
  f("scenery", scenery)("clouds", clouds)("stars", stars);
}

bool Material::HasProperty(std::string_view name) const {
  // The prefix covers both "_EmissionColor" and "_EmissionMap". Only this query looks at the
  // shader: SetColor still stores an emission on an unlit material.
  if (name.starts_with("_Emission") && shader != Shader::Lit) return false;
  return kColors.contains(name) || kFloats.contains(name) || kTextures.contains(name);
}

float Material::GetFloat(std::string_view name) const { return this->*Member(kFloats, name); }
void Material::SetColor(std::string_view name, Color value) {
  this->*Member(kColors, name) = value;
}
void Material::SetFloat(std::string_view name, float value) {
  this->*Member(kFloats, name) = value;
}

}  // namespace lumora
