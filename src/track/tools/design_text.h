// Reading the tab-separated texts that designers copy out of a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

namespace design_text {

inline constexpr std::string_view kEmptyCell = "0", kFilledCell = "1";

// Without their carriage returns.
std::vector<std::string> Lines(std::string_view text);
// Those that hold anything.
std::vector<std::string> Cells(std::string_view line);
inline bool EndsBlock(std::string_view line) { return line.find("end") != line.npos; }

}  // namespace design_text

}  // namespace lumora
