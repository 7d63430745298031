/*
 * Keeps the list of obstacle definitions and reads obstacle shapes from text. FetchAllObstacle
 * rebuilds listDefine from the template files, and GetObstacleDefineById searches that list, so it
 * finds nothing until the list is filled. GetObstacleMatrix does not need the list: it works from
 * _fileObstacleMatrix alone.
 */
#include "track/tools/obstacle_define.h"

#include "engine/resources/resources.h"
#include "engine/scene/template.h"
#include "track/tools/design_text.h"
#include "track/tools/map_reader.h"

namespace lumora {

using design_text::kEmptyCell;

LUMORA_COMPONENT(ObstacleDefine);
LUMORA_ASSET(ObstacleDefineSO);

void ObstacleDefine::Describe(Fields& f) {
  f("_id", _id)("_name", _name)("_w", _w)("_h", _h)("_numCell", _numCell);
  f("_matrix", _matrix)("_listPrefab", _listPrefab);
}

void ObstacleDefineSO::Describe(Fields& f) {
  f("_fileObstacleMatrix", _fileObstacleMatrix)("listDefine", listDefine);
}

Ref<ObstacleDefine> ObstacleDefineSO::GetObstacleDefineById(std::string_view id) const {
  for (const Ref<ObstacleDefine>& define : listDefine) {
    // Entries that are not set are passed over. An empty `id` is contained in every id, so it
    // gives the first entry that is set.
    if (define && define->_id.find(id) != std::string::npos) return define;
  }
  return {};
}

void ObstacleDefineSO::FetchAllObstacle() {
  const std::string folder = MapReader::PathObstacleDefine;
  // A directory is read in no fixed order; the set sorts the names, and so makes the order of
  // listDefine repeatable.
  std::set<std::string> names;
  // With an error code, a folder that cannot be opened yields no files instead of an exception,
  // and the list ends up empty.
  std::error_code noFolder;
  for (const auto& file :
       std::filesystem::directory_iterator(ResourceFolder() / folder, noFolder)) {
    if (file.path().extension() == ".Template") names.insert(file.path().stem());
  }
  listDefine.clear();
  for (const std::string& name : names) {
    if (const auto define = RequireTemplate(folder + name)->Get<ObstacleDefine>()) {
      listDefine.push_back(define);
    }
  }
}

void ObstacleDefineSO::CreateZeroMatrix(TextGrid& grid) {
  for (auto& row : grid) std::ranges::fill(row, kEmptyCell);
}

TextGrid ObstacleDefineSO::GetObstacleMatrix(std::string_view id, int w, int h) const {
  // The 0 keeps a negative size from becoming a huge one. A shape of 3 by 2 gets a 3 by 3 grid,
  // which can be turned in place.
  const size_t side = std::max({w, h, 0});
  TextGrid grid(side, std::vector<std::string>(side));
  CreateZeroMatrix(grid);

  const std::vector<std::string> lines = design_text::Lines(_fileObstacleMatrix);
  // The whole id must match, or the shape of 1 would be that of 12.
  const std::string title = fmt::format("obstacle_{}", id);
  const auto isTitle = [&](const std::string& line) {
    return std::ranges::any_of(design_text::Cells(line),
                               [&](auto& cell) { return cell.ends_with(title); });
  };
  size_t at = std::ranges::find_if(lines, isTitle) - lines.begin();
  // The first step passes the title itself. Without a title, `at` is already at the end, so the
  // loop does not run and the grid stays empty.
  for (size_t row = 0; ++at < lines.size() && !design_text::EndsBlock(lines[at]);) {
    const std::vector<std::string> cells = design_text::Cells(lines[at]);
    if (cells.empty()) continue;
    if (row >= side || cells.size() > side) {
      throw Fault(
          fmt::format("line {}: the shape of obstacle {} is larger than its size", at + 1, id));
    }
    for (size_t lane = 0; lane < cells.size(); ++lane) {
      // Any mark counts as filled and is written as the same text that ConvertToObstacleMatrix
      // uses, since grids are compared by their text.
      if (cells[lane] != kEmptyCell) grid[row][lane] = design_text::kFilledCell;
    }
    ++row;
  }
  return grid;
}

}  // namespace lumora
