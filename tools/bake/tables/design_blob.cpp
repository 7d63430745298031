/*
 * Encodes the design sheets as binary and joins them into one blob. BakeDesignBlob reads a CSV for
 * each sheet of GameDesign, and BakeSheet checks its headings and passes each record to the sheet
 * through a RecordEncoder. The encoder fills the sheet's typed cells and appends the same values
 * to the bytes, so parsing and encoding happen in a single walk.
 */
#include "bake/tables/design_blob.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "data/design/blob_reader.h"
#include "data/design/game_design.h"
#include "engine/base/node.h"

namespace lumora {
namespace {

// Writes the lowest byte first, whatever the host's byte order: 300 in a width of 2 becomes 2C 01.
void AppendNumber(std::string& bytes, uint32_t number, int width = 4) {
  for (int i = 0; i < width; ++i) bytes += char(number >> (8 * i));
}

// Parses one record as the types of its row, and encodes each cell as it goes.
class RecordEncoder final : public design::CellVisitor {
 public:
  RecordEncoder(const Csv& csv, const CsvRecord& record, std::string& bytes)
      : csv_(csv), record_(record), bytes_(bytes) {}

  void operator()(int32_t& cell) override {
    if (!Parse(cell)) Fail("is not a whole number");
    AppendNumber(bytes_, cell);
  }

  void operator()(float& cell) override {
    // from_chars also accepts inf and nan, which the second test turns away.
    if (!Parse(cell) || !std::isfinite(cell)) Fail("is not a number");
    AppendNumber(bytes_, std::bit_cast<uint32_t>(cell));
  }

  void operator()(std::string& cell) override {
    cell = Next();
    int units = 0;
    try {
      units = design::CountCodeUnits(cell);
    } catch (const Fault&) {
      Fail("is not UTF-8");
    }
    // The count takes two bytes and must fit a signed 16-bit number, so 32767 is the most. It is a
    // count of code units, which can differ from the number of bytes that follow.
    if (units > std::numeric_limits<int16_t>::max()) Fail("is too long");
    AppendNumber(bytes_, units, 2);
    bytes_ += cell;
  }

 private:
  // Each call moves on one column, so an encoder serves one record only, and column_ still names
  // the current cell when Fail needs it.
  const std::string& Next() { return record_.cells[++column_]; }

  bool Parse(auto& number) {
    const std::string& text = Next();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole cell, so 12a, an empty cell and, for an integer, 3.0 are
    // all refused.
    return error == std::errc() && end == text.data() + text.size();
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    csv_.Fail(record_.line, fmt::format("{} \"{}\" {}", csv_.headings.cells[column_],
                                        record_.cells[column_], problem));
  }

  const Csv& csv_;
  const CsvRecord& record_;
  std::string& bytes_;
  int column_ = -1;
};

}  // namespace

std::string BakeSheet(const Csv& csv, design::ClassSheet& sheet) {
  const std::vector<std::string_view> headings = sheet.Headings();
  if (!std::ranges::equal(csv.headings.cells, headings)) {
    csv.Fail(csv.headings.line, fmt::format("the headings must be {}", fmt::join(headings, ",")));
  }
  if (int(csv.rows.size()) < sheet.least_rows()) {
    csv.Fail(csv.headings.line, fmt::format("the sheet needs {} rows", sheet.least_rows()));
  }

  std::string bytes;
  AppendNumber(bytes, headings.size());
  AppendNumber(bytes, csv.rows.size());
  // The room has to hold the two counts above as well, which take 8 bytes.
  const size_t room = sheet.end_byte() - sheet.begin_byte();
  for (const CsvRecord& record : csv.rows) {
    RecordEncoder encoder(csv, record, bytes);
    sheet.AddRow(encoder);
    if (bytes.size() > room) {
      csv.Fail(record.line, fmt::format("the sheet overflows: {} bytes by this row, room for {}",
                                        bytes.size(), room));
    }
  }
  return bytes;
}

std::string BakeDesignBlob(const std::filesystem::path& folder) {
  GameDesign tables;
  std::string blob;
  std::set<std::filesystem::path> used;
  for (design::ClassSheet* sheet : tables.Sheets()) {
    const std::filesystem::path file = folder / (sheet->name() + ".csv");
    used.insert(file);
    // Fills the gap after the sheet before with zeros. If that one ended at byte 140 and this one
    // begins at 200, 60 are added. Sheets must come in rising order of offset, since a smaller
    // size would cut the blob short.
    blob.resize(sheet->begin_byte(), '\0');
    blob += BakeSheet(Csv::Read(file), *sheet);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".csv" && !used.contains(entry.path())) {
      throw ContentError(fmt::format("{}:1: there is no such sheet", entry.path().string()));
    }
  }
  return blob;
}

}  // namespace lumora
