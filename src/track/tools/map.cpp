/*
 * Finds a block's obstacles by flood fill. FetchObstacle scans from row 0 upwards and records the
 * first unclaimed cell it meets of each obstacle; ReadObstacleRecursively then claims neighbours
 * with the same text, so the scan does not record those again. Claims stay in mapMatrix, so a
 * second fetch adds nothing. The static grid methods work on a path or a shape alone, apart from
 * any block.
 */
#include "track/tools/map.h"

#include "track/tools/design_text.h"
#include "track/tools/obstacle_define.h"

namespace lumora {
namespace {

using Cell = Map::Cell;

std::array<Cell, 4> Neighbours(Cell at) {
  return {
      {{at.row, at.lane + 1}, {at.row + 1, at.lane}, {at.row, at.lane - 1}, {at.row - 1, at.lane}}};
}

}  // namespace

void Map::FetchObstacle(const ObstacleDefineSO& definitions) {
  for (int row = 0; row < std::ssize(mapMatrix); ++row) {
    for (int lane = 0; lane < kLanes; ++lane) {
      const auto& [id, claimed] = mapMatrix[row][lane];
      if (claimed || id == design_text::kEmptyCell) continue;
      Path path;
      // Claimed before the lookup, so a cell with an unknown id is logged once even if the block
      // is fetched again.
      Claim({row, lane}, path);
      const Ref<ObstacleDefine> define = definitions.GetObstacleDefineById(id);
      if (!define) {
        log::Error("Cant find Obstacle define:{}", id);
        continue;
      }
      ReadObstacleRecursively(id, 0, *define, {row, lane}, path);
      _listRawObstacles.push_back({id, Vec3(lane, row, 0)});
    }
  }
}

void Map::ReadObstacleRecursively(const std::string& id, int count, const ObstacleDefine& define,
                                  Cell cell, Path& path) {
  for (const Cell next : Neighbours(cell)) {
    if (!IsUnclaimed(next, id)) continue;
    // The starting cell is not in `count`: an obstacle of 2 cells takes a neighbour at 0 and no
    // more at 1.
    if (!IsValidPath(next, define._w, define._h, path) || count >= define._numCell - 1) return;
    Claim(next, path);
    ReadObstacleRecursively(id, ++count, define, next, path);
  }
}

void Map::ReadObstacleRecursively_2(const std::string& id, Cell cell, Path& path) {
  if (!IsUnclaimed(cell, id)) return;
  // Claiming first is what ends the recursion: a neighbour that looks back finds this cell taken.
  Claim(cell, path);
  for (const Cell next : Neighbours(cell)) ReadObstacleRecursively_2(id, next, path);
}

bool Map::IsValidPath(Cell position, int w, int h, const Path& path) {
  return std::ranges::count(path, position.row, &Cell::row) < w &&
         std::ranges::count(path, position.lane, &Cell::lane) < h;
}

bool Map::IsUnclaimed(Cell cell, const std::string& id) const {
  // A negative index turns into a huge size_t, so one comparison refuses both ends.
  if (size_t(cell.row) >= mapMatrix.size() || size_t(cell.lane) >= kLanes) return false;
  const auto& [text, claimed] = mapMatrix[cell.row][cell.lane];
  return !claimed && text == id;
}

void Map::Claim(Cell cell, Path& path) {
  mapMatrix[cell.row][cell.lane].Value = true;
  path.push_back(cell);
}

TextGrid Map::ConvertToObstacleMatrix(int w, int h, Path& path) {
  TextGrid grid(h, std::vector<std::string>(w));
  ObstacleDefineSO::CreateZeroMatrix(grid);
  if (path.empty()) return grid;
  // Cells (4,2), (4,3) and (5,2) have the corner (4,2), and become (0,0), (0,1) and (1,0).
  const Cell corner{std::ranges::min(path, {}, &Cell::row).row,
                    std::ranges::min(path, {}, &Cell::lane).lane};
  for (Cell& cell : path) {
    cell = {cell.row - corner.row, cell.lane - corner.lane};
    grid.at(cell.row).at(cell.lane) = design_text::kFilledCell;
  }
  return grid;
}

int Map::FindMatrixRotation(TextGrid shape, const TextGrid& found) {
  MatrixUtils::rotate180(shape);
  // The grid must be square to be turned; a shape that looks alike at several turns gives the
  // smallest.
  for (int degrees = 0; degrees < 360; degrees += 90) {
    if (MatrixUtils::Equals(shape, found)) return degrees;
    MatrixUtils::rotate90(shape);
  }
  return -1;
}

}  // namespace lumora
