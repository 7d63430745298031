// Pools of decor that belong to no world. The generator takes its pools from the world's look.
#pragma once

#include <vector>

#include "track/decor/auto_obstacle.h"

namespace lumora {

enum class FX_Type { OBJECT, PARTICLE_SYSTEM };

struct AUTO_FX {
  void Describe(Fields& f) { f("_type", _type)("_object", _object)("weight", weight); }

  FX_Type _type = FX_Type::OBJECT;
  Ref<AutoObstacle> _object;
  float weight = 0;
};

class AutoObstacleConfig {
 public:
  void Describe(Fields& f);

  int maxObtacle = 0;
  std::vector<Ref<AutoObstacle>> _listObstacleToGen, _listObstacleGenUp, _listDecorOnGround;
  std::vector<AUTO_FX> _listFXOnGround;
};

}  // namespace lumora
