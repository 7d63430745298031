// What the save holds about one relic and the quest that earns it.
#pragma once

#include "data/save/save_game.h"

namespace lumora {

struct SaveGame::Relic {
  enum class typeRelic {
    Heaven_Wings,
    Travel_Boots,
    Golden_Compass,
    Lighting_Orb,
    Gravity_Bracelet,
    Moon_Walker,
    Hand_of_Champion,
    Wind_Gloves,
    God_Staff,
    Hand_of_Midas,
    King_Crown,
    Face_of_Hade,
    Pegasus_Horn,
    Lighting_of_Zeus,
    Tradesman_Medal,
    Thief_Dagger,
    Yggdrasil_Berry,
    Invisible_Helmet,
    Blood_Ring,
    Silver_Hook,
    Lotus_Pendant,
    Matryoshka_Doll,
    Sakura_Fan,
    Padulum_of_Time,
    Yawning_Jar,
    Santa_Candy,
    Eternal_snowflake,
    Totem_of_Fortune,
    Sheriff_Star,
    Mysterious_Flasks,
    Cleansing_rope,
    FengShui_coin,
    Eye_of_horus,
    Calaravera,
    Zunari_kabuto,
    Snow_White_apple,
    Wooden_heart,
    Crystal_Atomic,
    Blossom_Bud,
  };
  // The feats of a run that advance a relic's quest.
  enum class TypeQuest {
    Success_Landing,
    Success_Landing_on_Moon,
    Success_Landing_on_Sun,
    Pefect_Jump,
    Hit_Sandfall,
    Runing_Score,
    Pefect_Landing,
    Pefect_Landing_A_Row,
    Pefect_Landing_1_Touch,
    Pefect_Landing_PassChasm,
    Pefect_Grind,
    Collect_Coin,
    Collect_Coin_Jump,
    Pass_Chasm,
    Double_Jump,
    Immediately,
    Trickshot,
  };
  // Complete: the quest is done. Active: the relic is in effect.
  enum class StateRelic { Relic_Lock, Relic_Complete, Relic_Active };

  // The quest's progress. Setting anything but 0 broadcasts RelicUnlockValueChange.
  double CurrentValue() const { return _currentValue; }
  void SetCurrentValue(double value);

  void InitDefault(int type);
  // Takes the owner and the quest from the design, leaving the progress alone.
  void InitValue(int type);
  void Members(JsonMembers& m);

  TypeQuest _typeQuest = TypeQuest::Success_Landing;
  typeRelic _type = typeRelic::Heaven_Wings;
  StateRelic _state = StateRelic::Relic_Lock;
  int _characterUse = 0;

 private:
  double _currentValue = 0;
};

}  // namespace lumora
