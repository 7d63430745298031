// A placeholder for one tile of platform.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class BoxCollider;
class TileInterface;

class PathModel : public Component {
 public:
  void Describe(Fields& f) override;
  void InitTileInterface();
  void InitTileEditor(TileInterface& tileInterface);
  // Finds the tile's collider, or its own when it has no tile, and takes its width.
  void GetCollider();

  std::string className = "NULL";  // the tile's name in the catalogue, or "NULL" for none
  float RoadWidth = 0;
  Ref<BoxCollider> collider;
  Ref<Object> objectGen;
};

}  // namespace lumora
