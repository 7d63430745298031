/*
 * Cuts text into lines and lines into cells, both through one splitter that drops carriage
 * returns.
 */
#include "track/tools/design_text.h"

namespace lumora {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else if (c != '\r') {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace

std::vector<std::string> design_text::Lines(std::string_view text) { return Split(text, '\n'); }

std::vector<std::string> design_text::Cells(std::string_view line) {
  std::vector<std::string> cells = Split(line, '\t');
  // Neighbouring tabs leave empty pieces; without them "1", tab, tab, "0" gives two cells, so a
  // cell's index is not its column.
  std::erase(cells, "");
  return cells;
}

}  // namespace lumora
