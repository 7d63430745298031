/*
 * Names the fields of a speed's road list and of its segments, so that the engine can reach them
 * by name.
 */
#include "track/tools/difficult_design_param.h"

#include "track/roads/road_model.h"

namespace lumora {

LUMORA_ASSET(DifficultDesignParam);

void LevelDesignSegment::Describe(Fields& f) {
  f("name", name)("_headWidth", _headWidth)("_endMarkerWidth", _endMarkerWidth);
  f("_listRoadTake", _listRoadTake);
}

void DifficultDesignParam::Describe(Fields& f) {
  f("name", name)("_SegmentSpeed", _SegmentSpeed)("_listSegments", _listSegments);
}

}  // namespace lumora
