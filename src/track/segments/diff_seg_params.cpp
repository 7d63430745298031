/*
 * Describes the fields of a course asset and offers two design helpers, one that exports its road
 * lists and one that renumbers its segments.
 */
#include "track/segments/diff_seg_params.h"

#include "engine/base/json_record.h"
#include "track/roads/road_model.h"
#include "track/segments/diff_seg_debug_data.h"

namespace lumora {

LUMORA_ASSET(DiffSegParams);

void DiffSegParams::Describe(Fields& f) {
  f("name", name)("_Theme", _Theme)("_fromLevel", _fromLevel)("_toLevel", _toLevel);
  f("_startNormal", _startNormal)("_startHard", _startHard)("_startInsane", _startInsane);
  f("_listSeg", _listSeg);
}

// Exports each segment's full road list in stored order, not the `RoadTake` roads that a run would
// draw from it.
std::string DiffSegParams::ExportListSegToJson() const {
  DiffSegDebugData data{name, {}};
  for (const SegConfig& segment : _listSeg) {
    SegconfigDebugData& entry = data._listSegConfig.emplace_back();
    entry._segConfigName = segment.name;
    for (const auto& road : segment._listRoadTake) {
      entry._listRoadTake.push_back(road->object()->name);
    }
  }
  const std::string text = ToJson(data).Dump();
  log::Info("{}", text);
  return text;
}

// With `_fromLevel` 21, three segments become LEVEL 21, LEVEL 22 and LEVEL 23. `_toLevel` is not
// consulted.
void DiffSegParams::RenameAllLevels() {
  int level = _fromLevel;
  for (SegConfig& segment : _listSeg) segment.name = fmt::format("LEVEL {}", level++);
}

}  // namespace lumora
