// Turns the CSV of the UI strings into one JSON object for each locale.
#pragma once

#include <map>
#include <string>

#include "bake/tables/csv.h"

namespace lumora {

// The columns are "id" and then one for each locale code; the result is keyed by those codes.
// Throws a ContentError unless the ids are exactly the names of UI_TextKey.
std::map<std::string, std::string> BakeStringTable(const Csv& csv);

}  // namespace lumora
