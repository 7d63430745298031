// Keyed values over time, of up to four numbers each.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace lumora {

class Node;

class Curve {
 public:
  struct Options {
    float length = 1;          // What a list of keys is spread over.
    bool loop = false;         // The last key leads back to the first.
    std::optional<Ease> ease;  // None is a smooth line through the keys that never overshoots.
  };

  // One value, a list of evenly spaced values, or a map from "time" or "time Ease" to a value. A
  // value is a number, a flag, a colour or a list of numbers.
  void Read(const Node& node, const Options& options);
  void Read(const Node& node) { Read(node, {.ease = Ease::Linear}); }

  bool empty() const { return keys_.empty(); }
  Vec4 At(float time) const;
  // The value of the latest key, for what cannot be in between.
  Vec4 HeldAt(float time) const;

 private:
  struct Key {
    float time;
    Vec4 value;
    std::optional<Ease> ease;  // On the way to this key.
    Vec4 slope{0};
  };

  void FindSlopes(bool loop);
  size_t KeysUpTo(float time) const;

  std::vector<Key> keys_;
};

// A curve whose keys are in seconds names its times this way too.
float ReadKeyTime(const Node& member);

}  // namespace lumora
