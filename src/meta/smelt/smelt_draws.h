// What comes out of the furnace: the chances of the smelt shop's recipes.
#pragma once

#include <array>
#include <span>

#include "meta/rewards/reward_param.h"

namespace lumora::smelt {

// The last character of each list is never drawn.
inline constexpr std::array _commonCharId{1, 4, 6, 7, 15, 21, 31};
inline constexpr std::array _rareCharId{5, 18, 27, 30, 32, 33};
inline constexpr std::array _epicCharId{2, 10, 22, 29, 34};
inline constexpr std::array _lendaryCharId{8, 17, 19};

// What a roll from 1 to 99 stands for.
TypeReward GetPropKind(int randomNum);
std::span<const int> GetCharList(int randomNum);
int GetPetsIndex(int randomNum);

RewardParam DrawProps();
// One that the player owns is drawn again, once; if that is owned too, stars are paid instead.
RewardParam DrawCharacter(std::span<const int> list);
RewardParam DrawCharacterOfAnyRarity();
RewardParam DrawPet();

}  // namespace lumora::smelt
