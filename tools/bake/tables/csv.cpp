/*
 * Parses CSV text in one pass, with a string_view that shrinks from the front as the helpers take
 * characters off it. The constructor tells blank lines, comments and records apart, TakeRecord
 * splits a record into cells, and TakeQuotedCell undoes the quoting. A line counter travels along
 * by reference, so that each record and each failure can name its line.
 */
#include "bake/tables/csv.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/node.h"

namespace lumora {
namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

bool SkipLineEnd(std::string_view& text) { return Skip(text, "\r\n") || Skip(text, "\n"); }

}  // namespace

Csv::Csv(std::string file, std::string_view text) : file_(std::move(file)) {
  Skip(text, "\xEF\xBB\xBF");  // The byte-order mark that spreadsheets add.
  for (int line = 1; !text.empty();) {
    if (SkipLineEnd(text)) {
      ++line;
    } else if (text.starts_with('#')) {
      // The line end stays in the text, and the next turn skips and counts it.
      TakeUntil(text, "\n");
    } else if (CsvRecord record = TakeRecord(text, line); headings.cells.empty()) {
      headings = std::move(record);
    } else if (record.cells.size() == headings.cells.size()) {
      // Users of the rows index cells by heading, and rely on this equal count.
      rows.push_back(std::move(record));
    } else {
      Fail(record.line,
           fmt::format("{} cells under {} headings", record.cells.size(), headings.cells.size()));
    }
  }
}

Csv Csv::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ContentError(fmt::format("{}:1: cannot read the file", file.string()));
  return Csv(file.string(), *text);
}

void Csv::Fail(int line, std::string_view message) const {
  throw ContentError(fmt::format("{}:{}: {}", file_, line, message));
}

CsvRecord Csv::TakeRecord(std::string_view& text, int& line) const {
  CsvRecord record{.line = line, .cells = {}};
  do {
    record.cells.push_back(Skip(text, "\"") ? TakeQuotedCell(text, line)
                                            : std::string(TakeUntil(text, ",\"\r\n")));
  } while (Skip(text, ","));
  // After a cell only a comma, a line end or the end of the text may follow, so both a"b and "a"b
  // fail here.
  if (!text.empty() && !SkipLineEnd(text)) Fail(line, "a quote must enclose a whole cell");
  ++line;
  return record;
}

std::string Csv::TakeQuotedCell(std::string_view& text, int& line) const {
  std::string cell;
  for (;;) {
    cell += TakeUntil(text, "\"");
    if (!Skip(text, "\"")) Fail(line, "a quote is never closed");
    // Two quotes in a row stand for one: "a""b" becomes a"b. A single one closes the cell.
    if (!Skip(text, "\"")) break;
    cell += '"';
  }
  // Added only now, so an unclosed quote is reported at the line where its cell begins.
  line += std::ranges::count(cell, '\n');
  return cell;
}

}  // namespace lumora
