// The six materials of the worlds, numbered as recipes and a run's counts number them.
#pragma once

#include <array>

#include "data/save/player_record.h"

namespace lumora {

// The player's stock of 0 sand, 1 snow, 2 feather, 3 leaf, 4 flame or 5 mineral.
inline int& MaterialStock(int id) {
  using Record = SaveGame::DataSaveDetailNew;
  static constexpr std::array kStocks{&Record::_numSand, &Record::_numSnow,  &Record::_numFeather,
                                      &Record::_numLeaf, &Record::_numFlame, &Record::_numMineral};
  return Player().*kStocks.at(id);
}

}  // namespace lumora
