/*
 * Finds a level's row in the common or the great reward sheet and turns a row into a RewardParam.
 * Both searches return a pointer into the design data, or null. Both RewardOf overloads go through
 * Decode, and differ in how many kinds they admit and in what becomes of an unknown one.
 */
#include "meta/rewards/level_rewards.h"

#include <array>

#include "data/design/game_design.h"

namespace lumora {
namespace {

using enum TypeReward;

// By a row's type. The three characters are its base skin and its two others.
constexpr std::array kKinds{_Coin,       _Star,       _CoinMagnet, _Invincible, _Slow, _UnlockChar,
                            _UnlockChar, _UnlockChar, _UnlockPet,  _Sand,       _Snow, _Feather,
                            _Leaf,       _Flame,      _Mineral,    _Effect,     _Track};
constexpr int kFirstSkinType = 5;
constexpr int kCommonKinds = 15;  // Effects and trails are great rewards only.

const auto& Sheets() { return GameDesign::Instance()._FileLumoran_levelreward; }

// Type 6 becomes _UnlockChar with skin 1, since 6 - 5 = 1. For a model `value` names the character
// or pet, so it is copied to `charIndex` as well.
std::optional<RewardParam> Decode(int type, int value, int knownKinds) {
  if (type < 0 || type >= knownKinds) return std::nullopt;
  RewardParam reward{.type = kKinds[type], .value = value};
  if (reward.IsModel()) reward.charIndex = value;
  if (reward.type == _UnlockChar) reward.skinIndex = type - kFirstSkinType;
  return reward;
}

}  // namespace

const design::CommonRewardRow* FindCommonReward(int level) {
  for (const auto& row : Sheets()._Sheetcommon) {
    if (row.levelid == level) return &row;
  }
  return nullptr;
}

const design::GreatRewardRow* FindGreatReward(int level) {
  for (const auto& row : Sheets()._Sheetgreat) {
    // Both ends count, so where two bands share a level the row that stands first wins.
    if (row.beginlevel <= level && level <= row.wegth) return &row;
  }
  return nullptr;
}

std::optional<RewardParam> RewardOf(const design::CommonRewardRow& row) {
  return Decode(row.type, row.value, kCommonKinds);
}

RewardParam RewardOf(const design::GreatRewardRow& row) {
  return Decode(row.type, row.value, kKinds.size()).value_or(RewardParam{.value = row.value});
}

}  // namespace lumora
