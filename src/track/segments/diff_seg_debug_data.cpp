/*
 * Gives each field its key in the JSON text, so changing a string here changes the export.
 */
#include "track/segments/diff_seg_debug_data.h"

#include "engine/base/json_record.h"

namespace lumora {

void SegconfigDebugData::Members(JsonMembers& m) {
  m("_segConfigName", _segConfigName)("_listRoadTake", _listRoadTake);
}

void DiffSegDebugData::Members(JsonMembers& m) {
  m("Name", Name)("_listSegConfig", _listSegConfig);
}

}  // namespace lumora
