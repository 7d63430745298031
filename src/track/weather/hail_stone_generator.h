// Releases the stones that lie hidden above a boss's road.
#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace lumora {

class HailStoneGenerator {
 public:
  // Wakes `BossAttackNum` of the stones of the runner's road, chosen at random.
  static void OnEnable();
  // Stones that are already awake fall all the same.
  static void OnDisable() { isGenerate = false; }
  // `num` different numbers from 0 to below `allNum`, or all of them when there are fewer.
  static std::vector<int> GetRandomArrayIndex(int num, int allNum);
  // Rains new stones ahead of the runner. The game does not start it at present.
  static Routine NewHailStone();

  static inline bool isGenerate = false;

 private:
  static inline int _currentNum = 0;  // Made by NewHailStone since the last release.
};

}  // namespace lumora
