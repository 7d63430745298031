/*
 * Registers the two module assets and names their fields to Fields. DataObstacle is described too,
 * but not registered: a module holds its records by value.
 */
#include "track/tools/module_data.h"

namespace lumora {

LUMORA_ASSET(ModuleData);
LUMORA_ASSET(ListModuleData);

void DataObstacle::Describe(Fields& f) {
  f("_obstacleUID", _obstacleUID)("_pos", _pos)("_scale", _scale)("_rotation", _rotation);
}

void ModuleData::Describe(Fields& f) {
  f("_name", _name)("_height", _height)("_numModule", _numModule)("_flipable", _flipable);
  f("_allObstacle", _allObstacle);
}

void ListModuleData::Describe(Fields& f) { f("allModuleData", allModuleData); }

}  // namespace lumora
