// Holds the looks of the six worlds and answers for the current one.
#pragma once

#include "track/theme/texture_controller_params.h"

namespace lumora {

class TextureManager : public Component {
 public:
  static inline Ref<TextureManager> Instance;

  void Describe(Fields& f) override { f("_params", _params); }

  void LoadTexture(WorldMap world);
  Asset<TextureControllerParams> GetTextureParamsByTheme(WorldMap world) const;
  // The number of the current world's material: sand, snow, feather, leaf, flame, mineral.
  int GetMapIndex() const;

  // Before a world has been entered, these answer nothing, no, or the default.
  Ref<Object> HasReplaceObject(const Object* object) const;
  Asset<Material> GetMaterialPlatform() const { return look()._platform._material; }
  Asset<Material> GetMaterialTileHead() const { return look()._tileHead._material; }
  Asset<Material> GetMaterialPortal() const { return look()._portal._material; }
  Asset<Material> GetMaterialDecor() const { return look()._decord._material; }
  Asset<Material> GetMaterialIsland() const { return look()._island._material; }
  Asset<Material> GetMaterialIslandHold() const { return look()._islandHole._material; }
  Asset<Material> GetMaterialMountain() const { return look()._mountain._material; }
  Asset<Material> GetMaterialLeafAlpha() const { return look()._leafAlpha._material; }
  bool HasUseIsland(std::string_view name) const { return look()._island.Takes(name); }
  bool HasUseIslandHold(std::string_view name) const { return look()._islandHole.Takes(name); }
  bool HasUseMountain(std::string_view name) const { return look()._mountain.Takes(name); }
  bool HasUseLeafAlpha(std::string_view name) const { return look()._leafAlpha.Takes(name); }
  Asset<Material> GetMaterialSkybox() const { return look()._skyBoxMaterial; }
  SunFollow::SunMoonBehaviour GetSunMoonBehaviour() const { return look()._sunMoonBehaviour; }
  float GetSunMoonOffsetY() const { return look()._SunMoonOffset_Y; }
  // Overwrites the first five entries with the current look's.
  void GetSkyBoxSetting(WorldMap world, std::vector<SunFollow::EnvironmentLighting>& list) const;

  std::vector<Asset<TextureControllerParams>> _params;
  Asset<TextureControllerParams> _textureController;  // The current look.

 private:
  void Awake() override { Instance = this; }
  const TextureControllerParams& look() const;
};

}  // namespace lumora
