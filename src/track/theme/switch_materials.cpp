/*
 * Dresses an object for a world by changing the renderer's own material in place. ChangeMaterial
 * finds the world's entry and SwitchTexture applies it, hiding the object when there is no entry
 * or no texture. InitRender must have fetched the material first, so ChangeMaterial calls it too.
 */
#include "track/theme/switch_materials.h"

#include "data/save/player_record.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace lumora {
namespace {

Asset<Texture> Choose(const Asset<Texture>& texture, const std::string& path) {
  return path.empty() ? texture : LoadAsset<Texture>(path);
}

}  // namespace

LUMORA_COMPONENT(SwitchMaterials);

void MaterialTheme::Describe(Fields& f) {
  f("_theme", _theme)("_texture", _texture)("_texturePath", _texturePath)("_matColor", _matColor);
  f("_emissionTexture", _emissionTexture)("_emissionTexturePath", _emissionTexturePath);
  f("_emissionColor", _emissionColor)("_emissionIntensity", _emissionIntensity);
}

SwitchMaterials::SwitchMaterials() {
  using enum WorldMap;
  Materials = {{Mars}, {Jungle}, {Ice}, {Dark}, {Light}, {Volcano}};
}

Asset<Material> SwitchMaterials::ChangeMaterial(WorldMap world) {
  if (Materials.empty()) return nullptr;
  // currentMap starts as Mars, so without firstChange a first switch to Mars would be skipped.
  if (!firstChange && currentMap == world) return usedMat;
  currentMap = world;
  firstChange = false;
  InitRender();
  const auto entry = std::ranges::find(Materials, world, &MaterialTheme::_theme);
  if (entry == Materials.end()) {
    object()->SetActive(false);
  } else {
    SwitchTexture(*entry);
  }
  return usedMat;
}

// Runs from Awake or the first switch, whichever comes sooner; once a renderer is found, later
// calls do nothing.
void SwitchMaterials::InitRender() {
  if (Render) return;
  Render = object()->Get<Renderer>();
  if (!Render) return;
  Render->receiveShadows = true;
  Render->castShadows = false;
  usedMat = Render->OwnMaterial();
}

void SwitchMaterials::SwitchTexture(const MaterialTheme& entry) {
  const Asset<Texture> texture = Choose(entry._texture, entry._texturePath);
  // Visibility is settled before the material is checked, so an object without a renderer is still
  // shown or hidden.
  object()->SetActive(texture != nullptr);
  if (!texture || !usedMat) return;
  usedMat->texture = texture;
  usedMat->color = entry._matColor;
  if (!usedMat->HasProperty("_EmissionMap")) return;
  usedMat->emissionMap = Choose(entry._emissionTexture, entry._emissionTexturePath);
  // An intensity of 0 keeps the colour as given and 1 doubles it; without a map the emission is
  // black.
  usedMat->emission =
      usedMat->emissionMap ? entry._emissionColor * (entry._emissionIntensity + 1) : kBlack;
}

void MaterialSwitches::Reload(const Object& root) {
  // The search runs once, so later calls use the first root's switches and ignore any added since.
  if (!std::exchange(matGot, true)) _listChangeMat = root.GetAllInChildren<SwitchMaterials>(true);
  for (const Ref<SwitchMaterials>& switcher : _listChangeMat) {
    if (switcher) switcher->ChangeMaterial(Player().CurrentTheme());
  }
}

}  // namespace lumora
