// The character or pet that this week's treasure hunt offers.
#pragma once

#include <optional>
#include <string>

namespace lumora {

struct WeeklyPrize {
  // None in a week without a prize, and before the hunt is unlocked: a quest can lead there early.
  static std::optional<WeeklyPrize> Current();

  std::string Name() const;

  bool isPet = false;
  int index = 0;
};

}  // namespace lumora
