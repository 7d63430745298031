// Reads comma-separated tables as spreadsheets write them, remembering each record's line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

struct CsvRecord {
  int line = 0;
  std::vector<std::string> cells;
};

// The first record holds the headings. Blank lines and lines that begin with # are skipped.
class Csv {
 public:
  // Both throw a ContentError for a stray quote or a record that does not match the headings.
  Csv(std::string file, std::string_view text);
  static Csv Read(const std::filesystem::path& file);

  [[noreturn]] void Fail(int line, std::string_view message) const;

  CsvRecord headings{.line = 1, .cells = {}};
  std::vector<CsvRecord> rows;

 private:
  CsvRecord TakeRecord(std::string_view& text, int& line) const;
  std::string TakeQuotedCell(std::string_view& text, int& line) const;

  std::string file_;
};

}  // namespace lumora
