/*
 * Reads keyed values from a node and finds the value at any time. Read makes keys from a scalar, a
 * list or a map, closes a loop with a copy of the first key, and then works out the slopes that At
 * needs where a key has no easing. At and HeldAt both look up their place with KeysUpTo, and both
 * need a curve that has been read.
 */
#include "engine/animation/curve.h"

#include <charconv>

#include "engine/base/enum.h"
#include "engine/base/node.h"

namespace lumora {
namespace {

Vec4 ReadKeyValue(const Node& node) {
  if (node.IsList()) {
    if (node.size() > 4) node.Fail("a value has at most four numbers");
    // Numbers left out of a list become 0, but the fourth becomes 1; a lone number fills all four
    // instead.
    Vec4 value{0, 0, 0, 1};
    for (int i = 0; i < int(node.size()); ++i) value[i] = node[i].Float();
    return value;
  }
  if (node.IsNumber()) return Vec4{node.Float()};
  return node.Text().starts_with('#') ? node.ToColor().rgba() : Vec4{float(node.Bool())};
}

std::optional<Ease> ReadKeyEase(const Node& member, std::optional<Ease> usual) {
  const size_t space = member.key().find(' ');
  if (space == std::string::npos) return usual;
  const std::optional<Ease> ease = ParseEnum<Ease>(member.key().substr(space + 1));
  if (!ease) member.Fail(fmt::format("'{}' names no easing", member.key()));
  return ease;
}

// The harmonic mean of two slopes, and level at a peak, keeps the curve between its keys.
float BlendSlopes(float before, float after) {
  // Slopes of 1 and 3 give 1.5. Opposite or zero slopes give 0, which also avoids dividing by a
  // sum of zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float ReadKeyTime(const Node& member) {
  const std::string& key = member.key();
  float time = 0;
  // Parsing stops at the first character that is not part of the number, which leaves the easing
  // after the space for ReadKeyEase.
  if (std::from_chars(key.data(), key.data() + key.size(), time).ec != std::errc()) {
    member.Fail(fmt::format("'{}' is not a time", key));
  }
  return time;
}

void Curve::Read(const Node& node, const Options& options) {
  keys_.clear();
  if (node.IsScalar()) keys_.push_back({0, ReadKeyValue(node), options.ease});
  for (const Node& item : node) {
    if (node.IsMap()) {
      const float time = ReadKeyTime(item);
      // Equal times are refused too, since the slopes and At divide by the time between two keys.
      if (!empty() && time <= keys_.back().time) item.Fail("keys must be in order of time");
      keys_.push_back({time, ReadKeyValue(item), ReadKeyEase(item, options.ease)});
    } else {
      // Over a length of 1, five values fall at 0, 0.25 and so on to 1. In a loop they fall at 0
      // to 0.8, and the last fifth leads back to the first. The minimum of 1 is for a single
      // value.
      const size_t gaps = std::max<size_t>(node.size() - (options.loop ? 0 : 1), 1);
      keys_.push_back({options.length * keys_.size() / gaps, ReadKeyValue(item), options.ease});
    }
  }
  if (empty()) node.Fail("a curve needs a key");
  if (options.loop && keys_.size() > 1 && keys_.back().time < options.length) {
    keys_.push_back({options.length, keys_.front().value, options.ease});
  }
  FindSlopes(options.loop);
}

void Curve::FindSlopes(bool loop) {
  const size_t last = keys_.size() - 1;
  const auto slopeAfter = [&](size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  for (size_t i = 0; last > 0 && i <= last; ++i) {
    // The ends of a curve that does not loop keep a slope of 0, so it starts and stops gently.
    if (!loop && (i == 0 || i == last)) continue;
    // In a loop the first and last keys are the same moment, so each takes its missing neighbour
    // from the other end.
    const Vec4 before = slopeAfter(i == 0 ? last - 1 : i - 1);
    const Vec4 after = slopeAfter(i == last ? 0 : i);
    for (int n = 0; n < 4; ++n) keys_[i].slope[n] = BlendSlopes(before[n], after[n]);
  }
}

size_t Curve::KeysUpTo(float time) const {
  return std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
}

Vec4 Curve::HeldAt(float time) const {
  // Before the first key the count is 0, and the minimum of 1 gives the first key's value.
  return keys_[std::max<size_t>(KeysUpTo(time), 1) - 1].value;
}

Vec4 Curve::At(float time) const {
  const size_t next = KeysUpTo(time);
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return LerpUnclamped(from.value, to.value, Eased(*to.ease, t));
  // This is a cubic through both keys: the first part is the curve with level ends, and the second
  // adds the slopes, vanishing at both keys. The span turns slopes per unit of time into slopes
  // per unit of t.
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
         (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
}

}  // namespace lumora
