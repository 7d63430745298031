// How each relic looks, in the order of the relic sheet.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/object.h"

namespace lumora {

class Material;
class Mesh;
class Sprite;
class Texture;

struct RelicStruct {
  void Describe(Fields& f);

  std::string _relicName;
  int _characterID = 0;
  Asset<Mesh> _mesh;
  Asset<Material> _material;  // While it is active.
  Asset<Texture> _texture;    // What its preview is drawn into.
  Ref<Object> _partical;
  Asset<Sprite> _icon, _iconGray, _name;
  Vec3 _pos{0};  // Of the mesh in the preview rig.
};

struct RelicParams {
  void Describe(Fields& f);

  std::vector<RelicStruct> _listParams;
};

}  // namespace lumora
