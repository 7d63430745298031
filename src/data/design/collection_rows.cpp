/*
 * Picks the cost cell of a boost's next level: level 1 gives Level2 and level 9 gives Level10.
 */
#include "data/design/collection_rows.h"

namespace lumora::design {

const std::string* UpgradeCostRow::CostFrom(int level) const {
  const std::string* const costs[] = {&Level2, &Level3, &Level4, &Level5, &Level6,
                                      &Level7, &Level8, &Level9, &Level10};
  return level >= 1 && level <= int(std::size(costs)) ? costs[level - 1] : nullptr;
}

}  // namespace lumora::design
