/*
 * Checks the ids of the UI strings against the names of UI_TextKey, then turns each locale's
 * column into a JSON text. The checks come first, so no table is built from an incomplete sheet.
 */
#include "bake/tables/string_table.h"

#include <set>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "services/localization/ui_text_key.h"

namespace lumora {

std::map<std::string, std::string> BakeStringTable(const Csv& csv) {
  const std::vector<std::string>& headings = csv.headings.cells;
  if (headings.size() < 2 || headings[0] != "id") {
    csv.Fail(csv.headings.line, "the headings must be id and then the locale codes");
  }

  std::set<std::string_view> missing(UITextKeyNames().begin(), UITextKeyNames().end());
  for (const CsvRecord& row : csv.rows) {
    // A name leaves the set at its first row, so a repeated id and an unknown one both find
    // nothing to erase.
    if (!missing.erase(row.cells[0])) {
      csv.Fail(row.line, fmt::format("{} is repeated or is no UI_TextKey", row.cells[0]));
    }
  }
  if (!missing.empty()) csv.Fail(csv.headings.line, fmt::format("{} has no row", *missing.begin()));

  std::map<std::string, std::string> tables;
  for (size_t column = 1; column < headings.size(); ++column) {
    Json table = Json::Object();
    // Csv gives each row as many cells as there are headings, so the column exists.
    for (const CsvRecord& row : csv.rows) table.Set(row.cells[0], row.cells[column]);
    tables[headings[column]] = table.Dump();
  }
  return tables;
}

}  // namespace lumora
