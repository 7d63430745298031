// Which of the two modes the current run is in. The weekly hunt is a kind of endless run.
#pragma once

#include "core/data_center.h"

namespace lumora {

inline bool InLevelMode() {
  return DataCenter::Instance().CurrentGameMode() == GAME_MODE::LEVEL_BASE;
}

inline bool InEndlessMode() {
  return DataCenter::Instance().CurrentGameMode() == GAME_MODE::ENDLESS;
}

}  // namespace lumora
