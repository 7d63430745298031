/*
 * Registers the component and hands its settings to Fields by name; nothing here acts on them. The
 * header only declares ObstacleDefineSO, so its full definition is included here, where the asset
 * that holds it is described.
 */
#include "track/tools/map_creator.h"

#include "track/tools/obstacle_define.h"

namespace lumora {

LUMORA_COMPONENT(MapCreator);

void MapCreator::Describe(Fields& f) {
  f("_creatorType", _creatorType)("_tileName", _tileName)("_otherMarkerType", _otherMarkerType);
  f("speed", speed)("height", height)("offsetX", offsetX);
  f("maxAutoDecor", maxAutoDecor)("maxAutoFX", maxAutoFX)("obstacleToGen", obstacleToGen);
  f("CoinGenerateInterval", CoinGenerateInterval)("_obstacleDefine", _obstacleDefine);
  f("_listModule", _listModule)("_listModuleToSpawn", _listModuleToSpawn)("numModule", numModule);
  f("_distanceModule", _distanceModule)("_modulesInitPos", _modulesInitPos);
  f("_matColor", _matColor)("_flipable", _flipable);
}

}  // namespace lumora
