// One block of a road design: six lanes by any number of rows, and the obstacles found in it.
#pragma once

#include "track/tools/matrix_utils.h"
#include "track/tools/module_data.h"

namespace lumora {

class ObstacleDefine;
struct ObstacleDefineSO;

template <class K, class V>
struct KeyVal {
  K Key{};
  V Value{};
};

class Map {
 public:
  static constexpr int kLanes = 6;
  // Each cell's text, and whether an obstacle has claimed it.
  using Row = std::array<KeyVal<std::string, bool>, kLanes>;
  struct Cell {
    int row = 0, lane = 0;
  };
  using Path = std::vector<Cell>;

  // Makes one record of the cells of each obstacle. An unknown id is logged and left out.
  void FetchObstacle(const ObstacleDefineSO& definitions);

  // Moves the path to the corner, and gives its shape in `h` rows of `w` cells.
  static TextGrid ConvertToObstacleMatrix(int w, int h, Path& path);
  // The degrees by which the shape, upside down as a block's rows are, is turned in `found`; or -1.
  static int FindMatrixRotation(TextGrid shape, const TextGrid& found);
  // Claims every cell of that id that can be reached, whatever the obstacle's size.
  void ReadObstacleRecursively_2(const std::string& id, Cell cell, Path& path);

  std::vector<Row> mapMatrix;  // Row 0 is the nearest.
  std::vector<DataObstacle> _listRawObstacles;

 private:
  void ReadObstacleRecursively(const std::string& id, int count, const ObstacleDefine& define,
                               Cell cell, Path& path);
  static bool IsValidPath(Cell position, int w, int h, const Path& path);
  bool IsUnclaimed(Cell cell, const std::string& id) const;
  void Claim(Cell cell, Path& path);
};

}  // namespace lumora
