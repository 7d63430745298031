// The look of one world: its materials, decor, sky and lighting through the day.
#pragma once

#include <string>
#include <vector>

#include "data/config/world_map.h"
#include "engine/scene/fields.h"
#include "track/sky/sun_follow.h"

namespace lumora {

class AutoObstacle;
class Material;

// What the asset and its form as a component have in common.
struct WorldLook {
  // Wherever `_object` would be used, this world uses `_replace`.
  struct ReplayObject {
    void Describe(Fields& f) { f("_object", _object)("_replace", _replace); }

    Ref<Object> _object, _replace;
  };
  struct ListMaterial {
    void Describe(Fields& f);
    bool Takes(std::string_view name) const;

    Asset<Material> _material;
    std::vector<std::string> _stringObj;  // Fragments of the names of the objects that take it.
  };
  struct SkyboxSetting {
    void Describe(Fields& f) { f("listSetting", listSetting); }

    std::vector<SunFollow::EnvironmentLighting> listSetting;
  };

  void DescribeLook(Fields& f);

  WorldMap _map = WorldMap::Mars;
  Ref<Object> _roadBegin;
  std::vector<ReplayObject> _replace;
  ListMaterial _platform, _portal, _decord, _island, _islandHole, _mountain, _leafAlpha;
  Asset<Material> _skyBoxMaterial;
  SkyboxSetting _skyBoxSetting;
};

class TextureControllerParams : public WorldLook {
 public:
  // Stops the bake on a day that the sun could not go through.
  void Read(const Node& node);
  void Describe(Fields& f);
  static ListMaterial cloneListMaterial(const ListMaterial& list) { return list; }

  int _roadToUnlock = 0;
  ListMaterial _tileHead;
  std::vector<Ref<AutoObstacle>> _listSideDecors, _listOnGround, _listFarDecors;
  int _numSpawnInRoad_FarDecors = 1;
  // Out from the road's edge, up from its surface, and on from the last one.
  Vec3 _minExtentSize_FarDecors{50, 5, 20}, _maxExtentSize_FarDecors{80, 20, 30};
  float _SunMoonOffset_Y = 0;
  SunFollow::SunMoonBehaviour _sunMoonBehaviour = SunFollow::SunMoonBehaviour::UP_DOWN;
};

// A look as a component of a scene object. The game reads only the asset.
class TextureController : public Component, public WorldLook {
 public:
  void Describe(Fields& f) override { DescribeLook(f); }
  void CopyValue() {}
};

}  // namespace lumora
