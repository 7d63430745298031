// The asset behind a course: a level, the endless run or the treasure hunt, as a list of segments.
#pragma once

#include "data/config/world_map.h"
#include "track/segments/seg_config.h"

namespace lumora {

class DiffSegParams {
 public:
  void Describe(Fields& f);

  // For whoever designs courses. The first logs what it answers.
  std::string ExportListSegToJson() const;
  void RenameAllLevels();

  std::string name;
  // Where endless play begins at each difficulty.
  int _startNormal = 0;
  int _startHard = 0;
  int _startInsane = 0;
  WorldMap _Theme = WorldMap::Mars;
  int _fromLevel = 0;  // the number, from 1, of the level that segment 0 is
  int _toLevel = 0;
  std::vector<SegConfig> _listSeg;
};

}  // namespace lumora
