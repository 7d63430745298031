/*
 * Turns one sheet's slice of the blob into rows. Place sets the slice and the least row count
 * first; Load then reads a column count and a row count, checks both, and appends row by row,
 * while Checked guards access by index. A Fault on the way empties the sheet and goes on to the
 * caller with the sheet's name added.
 */
#include "data/design/sheet.h"

#include <algorithm>

#include "data/design/blob_reader.h"
#include "engine/base/log.h"

namespace lumora::design {

void ClassSheet::Place(std::string name, size_t begin, size_t end, int leastRows) {
  name_ = std::move(name);
  beginByte = begin;
  endByte = end;
  leastRows_ = leastRows;
}

std::vector<std::string_view> ClassSheet::Headings() const {
  constexpr std::string_view kSeparators = ", ";
  const std::string_view list = HeadingList();
  std::vector<std::string_view> headings;
  // For "id, des", end is 2 and begin moves to 4; the last name has end at npos, which takes the
  // rest of the list and ends the loop.
  for (size_t begin = 0; begin < list.size();) {
    const size_t end = list.find_first_of(kSeparators, begin);
    headings.push_back(list.substr(begin, end - begin));
    begin = list.find_first_not_of(kSeparators, end);
  }
  return headings;
}

void ClassSheet::Load(Blob blob) {
  if (totalData != 0) return;
  try {
    // The reader sees only this sheet's bytes, so damage cannot run on into the next one.
    const size_t end = std::min(endByte, blob.size());
    BlobReader reader(blob.substr(0, end).substr(std::min(beginByte, end)));
    int32_t rows = 0;
    reader(totalAtribute);
    reader(rows);
    const int columns = int(Headings().size());
    if (totalAtribute != columns) {
      throw Fault(fmt::format("it has {} columns instead of {}", totalAtribute, columns));
    }
    // The save's repair cuts the player's lists to these counts, so too few rows would lose data.
    if (rows < leastRows_) {
      throw Fault(fmt::format("it has {} rows and needs {}", rows, leastRows_));
    }
    // A negative count already failed the test above, since no sheet is placed with a minimum
    // below 0, so the cast cannot wrap.
    if (size_t(rows) > reader.remaining()) {
      throw Fault(fmt::format("it cannot hold {} rows", rows));
    }
    for (int row = 0; row < rows; ++row) AddRow(reader);
  } catch (const Fault& fault) {
    UnLoad();
    throw Fault(fmt::format("sheet {}: {}", name_, fault.what()));
  }
}

void ClassSheet::UnLoad() {
  Clear();
  totalAtribute = totalData = 0;
}

void ClassSheet::AddRow(CellVisitor& source) {
  Append(source);
  ++totalData;
}

size_t ClassSheet::Checked(int row) const {
  if (row < 0 || row >= totalData) {
    throw Fault(fmt::format("Design sheet {} has no row {} (it has {})", name_, row, totalData));
  }
  return row;
}

void ClassFile::Load(Blob blob) {
  for (ClassSheet* sheet : sheets_) sheet->Load(blob);
}

void ClassFile::UnLoad() {
  for (ClassSheet* sheet : sheets_) sheet->UnLoad();
}

}  // namespace lumora::design
