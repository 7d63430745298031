/*
 * Turns the text of a design into blocks, and the blocks into road modules. ReadRoadDataFromDesign
 * gathers rows into a Map until a line ends the block, then has the Map find its obstacles.
 * CreateListMapDataSO works from listMap, so it must come after a successful read; otherwise it
 * replaces the module list with an empty one.
 */
#include "track/tools/map_reader.h"

#include "track/tools/design_text.h"
#include "track/tools/obstacle_define.h"

namespace lumora {
namespace {

// Titles, blank rows, and notes that begin with a mark in the sheet's first column.
bool IsSkipped(const std::string& line) {
  return line.empty() || line.find("road") != line.npos || (line.size() > 1 && line[1] == '\t');
}

Map::Row ReadRow(const std::string& line, size_t number) {
  const std::vector<std::string> cells = design_text::Cells(line);
  if (cells.size() != Map::kLanes) {
    // The rule comes first and the finding second: a row of five reads "a row has 6 cells, not 5".
    throw Fault(
        fmt::format("line {}: a row has {} cells, not {}", number, Map::kLanes, cells.size()));
  }
  Map::Row row;
  // Only the text is filled in; each claim stays false until FetchObstacle.
  for (size_t lane = 0; lane < row.size(); ++lane) row[lane].Key = cells[lane];
  return row;
}

}  // namespace

LUMORA_COMPONENT(MapReader);

void MapReader::Describe(Fields& f) {
  f("_defineObst", _defineObst)("_moduleData", _moduleData)("_RoadDesignTxt", _RoadDesignTxt);
}

void MapReader::ReadRoadDataFromDesign() {
  // Cleared at the start and filled only after the last line, so a Fault on the way leaves no old
  // or partial blocks.
  listMap.clear();
  if (!_defineObst) throw Fault("the map reader has no obstacle definitions");
  std::vector<std::string> lines = design_text::Lines(_RoadDesignTxt);
  while (!lines.empty() && !design_text::EndsBlock(lines.back())) lines.pop_back();

  std::vector<Map> blocks;
  Map block;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (design_text::EndsBlock(lines[i])) {
      // The sheet shows the road as the runner sees it, with its far end on top.
      std::ranges::reverse(block.mapMatrix);
      log::Info("____map_____");
      // Must follow the reversal, since each record keeps the row's index as its position.
      block.FetchObstacle(*_defineObst);
      blocks.push_back(std::exchange(block, {}));
    } else if (!IsSkipped(lines[i])) {
      block.mapMatrix.push_back(ReadRow(lines[i], i + 1));
    } else if (design_text::Cells(lines[i]).size() == Map::kLanes) {
      log::Warn("line {} is skipped: a row begins with one tab", i + 1);
    }
  }
  listMap = std::move(blocks);
}

void MapReader::CreateListMapDataSO() {
  ListModuleData::Modules modules;
  for (const Map& block : listMap) {
    // The size is read before the push, so the first block is named road_1. Height, module count
    // and flipping keep their defaults.
    modules.push_back(
        std::make_shared<ModuleData>(ModuleData{._name = fmt::format("road_{}", modules.size() + 1),
                                                ._allObstacle = block._listRawObstacles}));
  }
  CreateListModuleSO(std::move(modules));
}

void MapReader::PrintAllRoad() const {
  for (size_t i = 0; i < listMap.size(); ++i) {
    log::Info("-----Map:{}-------", i);
    for (const Map::Row& row : listMap[i].mapMatrix) {
      std::string line;
      for (const auto& cell : row) line += cell.Key + ' ';
      log::Info("{}", line);
    }
    log::Info("------------");
  }
}

}  // namespace lumora
