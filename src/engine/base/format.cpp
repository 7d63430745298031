/*
 * Writes numbers by a pattern and fills placeholders in texts. FormatWith() finds a placeholder
 * and hands what follows its colon to FormatArg::ToString(). For a number, that takes the shortest
 * decimal text, and LayOut() rounds, pads and groups its characters as ParseLayout() read the
 * pattern. Working on characters keeps binary rounding errors out of the result.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumora {
namespace {

constexpr size_t kGroupSize = 3;
// Keeps a pattern such as "n999999999" from asking for a text of that length.
constexpr size_t kMaxPatternDigits = 99;

struct Layout {
  size_t whole_digits = 1;       // Padded with zeros up to this.
  size_t decimals = 0;           // Rounded to this.
  size_t required_decimals = 0;  // Trailing zeros beyond this are dropped.
  bool grouped = false;
};

// The pattern must not be empty. A letter without a number counts as 0, so "n" means "n0".
Layout ParseLayout(std::string_view pattern) {
  size_t count = 0;
  std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), count);
  count = std::min(count, kMaxPatternDigits);
  switch (pattern[0]) {
    case 'n':
    case 'N':
      return {.decimals = count, .required_decimals = count, .grouped = true};
    case 'd':
    case 'D':
      return {.whole_digits = std::max<size_t>(count, 1)};
  }
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // Without a point, the start would lie past the end and substr() would throw; the minimum gives
  // an empty fraction.
  const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  return {.whole_digits = static_cast<size_t>(std::ranges::count(whole, '0')),
          .decimals = fraction.size(),
          .required_decimals = static_cast<size_t>(std::ranges::count(fraction, '0'))};
}

// The shortest decimal text that reads back as the number. Rounding works on these digits, so
// 2.675 counts as the half it was meant to be and not as the binary number just below it.
template <class T>
std::string ShortestText(T number) {
  // Fixed notation can be long: the largest double has 309 digits, and the smallest needs 324
  // decimals.
  char buffer[400];
  if constexpr (std::is_integral_v<T>) {
    return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
  } else {
    // Covers negative zero, which would come out as "-0".
    if (number == 0) return "0";
    return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
  }
}

void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

std::string LayOut(std::string digits, const Layout& layout) {
  const bool negative = digits[0] == '-';
  if (negative) digits.erase(0, 1);

  const size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  const size_t kept = point + layout.decimals;
  // The sign is already off, so halves round away from zero on both sides.
  const bool round_up = digits.size() > kept && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (round_up) Increment(digits);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;

  // Counted from the end, because a carry may add a digit in front: 9.96 by "0.0" goes from "996"
  // to "99" to "100", which reads 10.0.
  std::string fraction = digits.substr(digits.size() - layout.decimals);
  while (fraction.size() > layout.required_decimals && fraction.back() == '0') fraction.pop_back();

  std::string text = digits.substr(0, digits.size() - layout.decimals);
  // A whole part of zero becomes empty, so "#.000" can give ".500"; the padding below puts back
  // the zeros that the pattern requires.
  text.erase(0, text.find_first_not_of('0'));
  if (text.size() < layout.whole_digits) text.insert(0, layout.whole_digits - text.size(), '0');
  if (layout.grouped) {
    // Goes from right to left, so that an inserted comma does not shift the places still to come.
    for (size_t end = text.size(); end > kGroupSize;) text.insert(end -= kGroupSize, 1, ',');
  }
  if (!fraction.empty()) text += '.' + fraction;
  // A number that rounds to zero loses its sign: -0.04 by "0.0" is "0.0".
  return negative && !zero ? '-' + text : text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(T value) {
        if constexpr (std::is_arithmetic_v<T>) {
          std::string text = ShortestText(value);
          // Infinity and NaN have no digits to lay out.
          if (pattern.empty() || !std::isfinite(value)) return text;
          return LayOut(std::move(text), ParseLayout(pattern));
        } else {
          return std::string(value);
        }
      },
      value_);
}

std::string FormatWith(std::string_view text, std::initializer_list<FormatArg> args) {
  std::string result;
  while (!text.empty()) {
    if (text.starts_with("{{") || text.starts_with("}}")) {
      // Drops one brace of the pair; the other is copied below as plain text.
      text.remove_prefix(1);
    } else if (const size_t close = text[0] == '{' ? text.find('}') : text.npos;
               close != text.npos) {
      const char* const end = text.data() + close;
      size_t index = 0;
      const auto [next, error] = std::from_chars(text.data() + 1, end, index);
      // If this fails, only the '{' is copied and the scan goes on after it, which leaves the
      // placeholder as it was.
      if (error == std::errc() && index < args.size() && (next == end || *next == ':')) {
        result += args.begin()[index].ToString({next == end ? end : next + 1, end});
        text.remove_prefix(close + 1);
        continue;
      }
    }
    result += text[0];
    text.remove_prefix(1);
  }
  return result;
}

}  // namespace lumora
