// Random numbers that are the same on every machine for one seed.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace lumora {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // From `low` up to but not including `high`; `low` when they are equal.
  int Range(int low, int high);
  // From `low` to `high`, both included.
  float Range(float low, float high);
  float Value() { return Range(0.f, 1.f); }
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_;
};

// The game's one source. Whatever only happens when the game is drawn keeps a RandomStream of its
// own, so that drawing never changes play.
namespace Random {

void Seed(uint64_t seed);
RandomStream& Stream();
inline int Range(int low, int high) { return Stream().Range(low, high); }
inline float Range(float low, float high) { return Stream().Range(low, high); }
inline float Value() { return Stream().Value(); }

}  // namespace Random
}  // namespace lumora
