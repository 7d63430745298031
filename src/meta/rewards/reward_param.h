// One reward on its way to the player: what it is, how it looks, and what it adds to the record.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/resources/asset.h"
#include "meta/rewards/type_reward.h"

namespace lumora {

class Sprite;

// The item buff always lasts this long; its value is its strength.
inline constexpr int kEquipmentBuffMinutes = 10;

struct RewardParam {
  // A character or a pet, which is shown on the preview stage.
  bool IsModel() const { return type == TypeReward::_UnlockChar || type == TypeReward::_UnlockPet; }

  TypeReward type = TypeReward::_Coin;
  int value = 0;      // An amount, a design row or minutes, by kind.
  int charIndex = 0;  // The character or the pet.
  int skinIndex = 0;
  bool hasPreChest = false;       // It comes in a closed chest.
  bool isCloseAllDouble = false;  // No video may double it.
  std::string getWay;             // How it was earned, for analytics.
  bool grantedElsewhere = false;  // Taking it from the reveal adds nothing more.
};

// Null for the kinds that are shown as a model or a portrait.
Asset<Sprite> RewardIcon(const RewardParam& reward);
// The line under the picture. A relic has none: its name is a picture too.
std::string RewardCaption(const RewardParam& reward);

// Writes it into the record. The reveal, OpenBox, does this for whatever it shows.
void GrantReward(const RewardParam& reward);

}  // namespace lumora
