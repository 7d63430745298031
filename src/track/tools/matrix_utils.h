// Turning the square grids that hold an obstacle's shape, in place.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace lumora {

using TextGrid = std::vector<std::vector<std::string>>;  // Rows from the top.

namespace MatrixUtils {

inline void transpose(TextGrid& grid) {
  for (size_t row = 0; row < grid.size(); ++row) {
    for (size_t column = 0; column < row; ++column) grid[row].at(column).swap(grid[column].at(row));
  }
}

inline void reverseColumns(TextGrid& grid) { std::ranges::reverse(grid); }

// Counter-clockwise.
inline void rotate90(TextGrid& grid) {
  transpose(grid);
  reverseColumns(grid);
}

inline void rotate180(TextGrid& grid) {
  rotate90(grid);
  rotate90(grid);
}

inline bool Equals(const TextGrid& m1, const TextGrid& m2) { return m1 == m2; }

}  // namespace MatrixUtils

}  // namespace lumora
