/*
 * Cuts the compiler's spelling of an enumeration into names by position, and finds a value by its
 * name.
 */
#include "engine/base/enum.h"

namespace lumora::detail {

// The compiler spells the values as "{(Kind)-1, Kind::First, Kind::Second, (Kind)2, ...}".
EnumNames SplitEnumNames(std::string_view spelling) {
  EnumNames names;
  spelling.remove_prefix(spelling.find("= ") + 3);
  spelling = spelling.substr(0, spelling.find_last_not_of("]}>") + 1);
  for (std::string_view& name : names) {
    const std::string_view item = spelling.substr(0, spelling.find(", "));
    // An item with a ')' is a cast, so that value has no name and its slot stays empty.
    if (item.find(')') == item.npos) name = item.substr(item.rfind(':') + 1);
    spelling.remove_prefix(std::min(spelling.size(), item.size() + 2));
  }
  return names;
}

std::optional<int> FindEnumValue(const EnumNames& names, std::string_view name) {
  // An empty name would match such a slot.
  for (int i = 0; i < kEnumValues && !name.empty(); ++i) {
    if (names[i] == name) return i + kFirstEnumValue;
  }
  return std::nullopt;
}

}  // namespace lumora::detail
