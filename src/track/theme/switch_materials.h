// Gives its object's renderer the texture and colours of a world, and hides the object in the
// worlds for which it has none. That is how one tile holds a different shape for each world.
#pragma once

#include <string>
#include <vector>

#include "data/config/world_map.h"
#include "engine/scene/fields.h"

namespace lumora {

class Material;
class Renderer;
class Texture;

struct MaterialTheme {
  void Describe(Fields& f);

  WorldMap _theme = WorldMap::Mars;
  Asset<Texture> _texture;
  std::string _texturePath;  // When not empty, it replaces the texture; so too for the emission.
  Color _matColor;
  Asset<Texture> _emissionTexture;
  std::string _emissionTexturePath;
  Color _emissionColor = kClear;
  float _emissionIntensity = 0;
};

class SwitchMaterials : public Component {
 public:
  SwitchMaterials();
  void Describe(Fields& f) override { f("Materials", Materials); }

  // Answers the renderer's own material.
  Asset<Material> ChangeMaterial(WorldMap world);
  void InitRender();

  std::vector<MaterialTheme> Materials;

 private:
  void Awake() override { InitRender(); }
  void SwitchTexture(const MaterialTheme& entry);

  Ref<Renderer> Render;
  bool firstChange = true;
  Asset<Material> usedMat;
  WorldMap currentMap = WorldMap::Mars;
};

// The switches at and below an object, hidden ones too, gathered when they are first needed.
class MaterialSwitches {
 public:
  // Switches them all to the player's current world.
  void Reload(const Object& root);

 private:
  bool matGot = false;
  std::vector<Ref<SwitchMaterials>> _listChangeMat;
};

}  // namespace lumora
