/*
 * Binds the obstacle limit and the decor lists, ground effects included, to the names they are
 * stored under.
 */
#include "track/decor/auto_obstacle_config.h"

namespace lumora {

LUMORA_ASSET(AutoObstacleConfig);

void AutoObstacleConfig::Describe(Fields& f) {
  f("maxObtacle", maxObtacle)("_listObstacleToGen", _listObstacleToGen);
  f("_listObstacleGenUp", _listObstacleGenUp)("_listDecorOnGround", _listDecorOnGround);
  f("_listFXOnGround", _listFXOnGround);
}

}  // namespace lumora
