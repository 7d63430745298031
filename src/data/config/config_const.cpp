/*
 * Answers questions about levels and worlds by matching the player's record against the constant
 * tables of the header.
 */
#include "data/config/config_const.h"

#include "data/save/player_record.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace lumora::ConfigConst {

constexpr int kDefaultAdSlot = 100'000'001;

const std::map<int, BossInfo> BossInfoDic{
    {10, {100, false, "M21_S1"}}, {20, {100, false, "M25_S1"}}, {30, {100, false, "M17_S2"}},
    {40, {100, true, "M15_S1"}},  {50, {100, true, "M10_S1"}},  {60, {100, true, "M9_S1"}},
};

bool CheckIfBossLevel() {
  // The record counts levels from 0 and BossLevel from 1: a stored 9 is level 10, a boss level.
  return std::ranges::count(BossLevel, Player()._current_level_mode_lvl + 1) > 0;
}

int GetLevelCap() {
  int next = 0;
  for (int i = 0; i < kWorldCount; ++i) {
    const auto& realm = Player().cultivate.progressInfoList.at(i);
    // The last finished realm decides. With realms 0 and 1 fully lit, `next` is 2 and the cap is
    // level 30.
    if (realm.unlockedAll == realm.kLit) next = i + 1;
  }
  // With all six realms lit `next` is 6, past the end, so the cap stays at 60.
  return BossLevel[std::min(next, kWorldCount - 1)];
}

int GetThemeIndex(WorldMap world) {
  return std::ranges::find(ThemeOrder, world) - ThemeOrder.begin();
}

WorldMap GetNextTheme(WorldMap world) {
  return ThemeOrder[(GetThemeIndex(world) + 1) % kWorldCount];
}

int Ad_id() { return platform().settings->Int("ads.slotId", kDefaultAdSlot); }

}  // namespace lumora::ConfigConst
