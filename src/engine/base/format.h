// Numbers and placeholder texts as the player reads them, the same in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace lumora {

// A value that can fill a placeholder.
class FormatArg {
 public:
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}
  FormatArg(const char* text) : value_(std::string_view(text)) {}
  FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
  FormatArg(std::integral auto number) : value_(static_cast<int64_t>(number)) {}
  FormatArg(float number) : value_(number) {}
  FormatArg(double number) : value_(number) {}

  std::string ToString(std::string_view pattern) const;

 private:
  std::variant<std::string_view, int64_t, float, double> value_;
};

// Writes a number by a pattern, rounding halves away from zero:
//   "n0", "n2"      grouped, with that many decimals   1,235    1,234.50
//   "0.0", "#.000"  each 0 is a digit, a # is optional 0.5      .500
//   "D2"            at least that many digits          07
//   ""              the shortest exact form            1234.5   3
inline std::string FormatNumber(FormatArg number, std::string_view pattern = {}) {
  return number.ToString(pattern);
}

std::string FormatWith(std::string_view text, std::initializer_list<FormatArg> args);

// Fills "{0}", "{1:n0}" and so on; "{{" and "}}" are braces. A placeholder without a value stays as
// it is, so that a faulty text shows itself and breaks nothing.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatWith(text, {FormatArg(args)...});
}

}  // namespace lumora
