/*
 * Decides when an endless run changes world and which world comes next. SetChangeThemeScoreAndTime
 * draws the limits, isEnableChangeTheme tests them and gathers the unlocked worlds, and GetNextMap
 * draws from that list.
 */
#include "track/theme/theme_change_manager.h"

#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"

namespace lumora {
namespace {

constexpr int kLeastScore = 500, kLeastScoreWithHeadStart = 1000, kScoreSpread = 500;
constexpr int kLeastSeconds = 60, kSecondsSpread = 60;

}  // namespace

void ThemeChangeManager::SetChangeThemeScoreAndTime() {
  InOneThemeScore = InOneThemeTime = 0;
  const int least = DataCenter::Instance().IsHeadStartOn ? kLeastScoreWithHeadStart : kLeastScore;
  EndlessChangeThemeScore = Random::Range(least, least + kScoreSpread);
  EndlessChangeThemeTime = Random::Range(kLeastSeconds, kLeastSeconds + kSecondsSpread);
}

bool ThemeChangeManager::isEnableChangeTheme() {
  // Reaching either limit is enough.
  if (InOneThemeScore < EndlessChangeThemeScore && InOneThemeTime < EndlessChangeThemeTime) {
    return false;
  }
  const auto& order = ConfigConst::ThemeOrder;
  // The first world is always open, and each fully lit realm opens the one after it.
  unlockMaps = {order[0]};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    const auto& realm = SaveGame::_this->GetCultivateItem(order[i]);
    if (realm.unlockedAll == realm.kLit) unlockMaps.push_back(order[i + 1]);
  }
  // Leaves the counters and limits alone, so the next call tests the unlocks again.
  if (unlockMaps.size() < 2) return false;
  SetChangeThemeScoreAndTime();
  return true;
}

WorldMap ThemeChangeManager::GetNextMap() {
  // Repeated calls give the same world until canChangeNextMap is set again.
  if (!canChangeNextMap) return _nextMap;
  canChangeNextMap = false;
  _nextMap = WorldMap::Ice;
  if (unlockMaps.empty()) return _nextMap;

  const WorldMap running = GameManagerConrol::Instance->_currentTheme;
  const WorldMap drawn = unlockMaps[Random::Range(0, int(unlockMaps.size()))];
  if (drawn != running) return _nextMap = drawn;
  // Drawing the running world falls back to the first different one; if there is none, Ice stands.
  const auto other = std::ranges::find_if(unlockMaps, [&](WorldMap map) { return map != running; });
  if (other != unlockMaps.end()) _nextMap = *other;
  return _nextMap;
}

}  // namespace lumora
