// Turns the CSV files of the design sheets into the blob that GameDesign loads.
#pragma once

#include <filesystem>
#include <string>

#include "bake/tables/csv.h"
#include "data/design/sheet.h"

namespace lumora {

// The bytes of one sheet, unpadded. Throws a ContentError for wrong headings, a bad cell, too few
// rows, or more bytes than the sheet has room for. The sheet, which must be empty, gets the rows.
std::string BakeSheet(const Csv& csv, design::ClassSheet& sheet);

// Every sheet at its offset, from <folder>/<workbook>/<sheet>.csv.
std::string BakeDesignBlob(const std::filesystem::path& folder);

}  // namespace lumora
