// Decides when an endless run moves on to another world, and to which.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/config/world_map.h"

namespace lumora {

class ThemeChangeManager : public Singleton<ThemeChangeManager> {
 public:
  // Zeroes the counters and rolls their thresholds.
  void SetChangeThemeScoreAndTime();
  // Whether a change is due and there is somewhere to go. Saying yes starts the count afresh.
  bool isEnableChangeTheme();
  // The same world until the gate to it has been passed.
  WorldMap GetNextMap();

  double InOneThemeScore = 0;
  double InOneThemeTime = 0;
  int EndlessChangeThemeScore = 0;
  int EndlessChangeThemeTime = 0;
  WorldMap _nextMap = WorldMap::Mars;
  bool canChangeNextMap = true;
  std::vector<WorldMap> unlockMaps;
};

}  // namespace lumora
