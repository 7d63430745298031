/*
 * Splits a plan's line at its blanks into a verb and a list of words, from which the readers take
 * what they understand. Word, Size and Points take from the front, so their order matters; Flag,
 * Option and Pair search the whole list. Whatever is left at the end makes Finish fail, so a
 * caller must do its reading before that call.
 */
#include "bake/roads/plan_line.h"

#include <charconv>
#include <sstream>

namespace lumora::bake {

PlanLine::PlanLine(const Node& source) : source_(source) {
  std::istringstream text(source.Text());
  text >> verb_;
  for (std::string word; text >> word;) words_.push_back(word);
}

std::string PlanLine::Word() {
  if (words_.empty()) Fail(fmt::format("'{}' is missing a word", verb_));
  std::string word = std::move(words_.front());
  words_.erase(words_.begin());
  return word;
}

std::vector<Vec3> PlanLine::Points() {
  std::vector<Vec3> points;
  // Points end at the first word that starts with a letter, so in "door 40,-2 w=3.5" the option is
  // left alone. The cast is needed because isalpha is undefined for negative values.
  while (!words_.empty() && !std::isalpha(static_cast<unsigned char>(words_.front()[0]))) {
    std::vector<float> zxy = Numbers(Word(), ',');
    if (zxy.size() > 3) Fail("a point is z, z,x or z,x,y");
    // Numbers left out become 0: "40,-2" turns into x -2, y 0, z 40.
    zxy.resize(3);
    points.push_back({zxy[1], zxy[2], zxy[0]});
  }
  if (points.empty()) Fail(fmt::format("'{}' needs a point", verb_));
  return points;
}

bool PlanLine::Flag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<float> PlanLine::Option(std::string_view name) {
  const std::vector<float> numbers = TakeOption(name, 1);
  return numbers.empty() ? std::nullopt : std::optional(numbers[0]);
}

std::optional<Vec2> PlanLine::Pair(std::string_view name) {
  const std::vector<float> numbers = TakeOption(name, 2);
  return numbers.empty() ? std::nullopt : std::optional(Vec2{numbers[0], numbers[1]});
}

Vec2 PlanLine::Size() {
  const std::vector<float> numbers = Numbers(Word(), 'x');
  if (numbers.size() != 2) Fail("a size is width x length, as in 9x40");
  return {numbers[0], numbers[1]};
}

void PlanLine::Finish() const {
  if (!words_.empty()) Fail(fmt::format("'{}' does not take '{}'", verb_, words_.front()));
}

std::vector<float> PlanLine::Numbers(std::string_view text, char separator) const {
  std::vector<float> numbers;
  // The step past a separator comes from the loop's own ++at. After a trailing separator, as in
  // "3,", nothing is left to read and the line fails, as does empty text.
  for (const char *at = text.data(), *end = at + text.size();; ++at) {
    const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
    if (error != std::errc() || (next != end && *next != separator)) {
      Fail(fmt::format("cannot read the numbers in '{}'", text));
    }
    if (next == end) return numbers;
    at = next;
  }
}

std::vector<float> PlanLine::TakeOption(std::string_view name, size_t count) {
  // The "=" belongs to the prefix so that "w" does not match "width=3". Only the first match is
  // taken; a repeat stays behind for Finish to report.
  const std::string prefix = fmt::format("{}=", name);
  const auto word = std::ranges::find_if(words_, [&](auto& w) { return w.starts_with(prefix); });
  if (word == words_.end()) return {};
  std::vector<float> numbers = Numbers(word->substr(prefix.size()), ',');
  if (numbers.size() != count) Fail(fmt::format("'{}' takes {} number(s)", name, count));
  words_.erase(word);
  return numbers;
}

}  // namespace lumora::bake
