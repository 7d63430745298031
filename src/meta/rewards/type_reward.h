// The kinds of reward. The design tables name them by number.
#pragma once

namespace lumora {

enum class TypeReward {
  _Coin,
  _Star,
  _Slow,
  _CoinMagnet,
  _UnlockChar,
  _UnlockRelic,
  _UnlockPet,
  _HeadStart,
  _DoubleScore,
  _ShardChar,
  _Key,
  _Invincible,
  _Sand,
  _Snow,
  _Feather,
  _Leaf,
  _Flame,
  _Mineral,
  _ScoreBuff,
  _EquipmentBuff,
  _LabourBuff,
  _RandomEquipmentBuff,
  _CoinBuff,
  _Effect,
  _Track,
};

}  // namespace lumora
