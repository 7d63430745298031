// The roads that the level-design tools may draw on at one speed, sorted by the widths of their
// ends.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace lumora {

class Fields;
class RoadModel;

enum class ROAD_WIDTH { ROAD_NORMAL = 6, ROAD_X2 = 12 };

struct LevelDesignSegment {
  void Describe(Fields& f);

  std::string name = "Segment";
  ROAD_WIDTH _headWidth = ROAD_WIDTH::ROAD_X2;
  ROAD_WIDTH _endMarkerWidth = ROAD_WIDTH::ROAD_X2;
  std::vector<Ref<RoadModel>> _listRoadTake;
};

struct DifficultDesignParam {
  void Describe(Fields& f);

  std::string name;
  int _SegmentSpeed = 20;
  std::vector<LevelDesignSegment> _listSegments;
};

}  // namespace lumora
