// The names of an enumeration's values, read off the compiler so that nobody lists them twice.
// It covers values from -1 to 62 of an `enum class` or an enumeration with a fixed underlying type.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace lumora {
namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValues = 64;
using EnumNames = std::array<std::string_view, kEnumValues>;

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

EnumNames SplitEnumNames(std::string_view spelling);
std::optional<int> FindEnumValue(const EnumNames& names, std::string_view name);

template <class E>
const EnumNames& NamesOf() {
  static const EnumNames names = []<int... I>(std::integer_sequence<int, I...>) {
    return SplitEnumNames(SpellValues<static_cast<E>(I + kFirstEnumValue)...>());
  }
  (std::make_integer_sequence<int, kEnumValues>());
  return names;
}

}  // namespace detail

// Empty for a value without a name, so it also tells whether a number is in range.
template <class E>
std::string_view EnumName(E value) {
  const long index = static_cast<long>(value) - detail::kFirstEnumValue;
  return index >= 0 && index < detail::kEnumValues ? detail::NamesOf<E>()[index] : "";
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::FindEnumValue(detail::NamesOf<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace lumora
