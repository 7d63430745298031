// Says what lies on a pickup spot; the pickup placed there keeps it as its record.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lumora {

class ItemConfig : public Component {
 public:
  enum class TypeItem {
    _Star_,
    _CoinMagnet,
    _Chest,
    _BossWeapon,
    _Sand,
    _Leaf,
    _Snow,
    _Mineral,
    _Feather,
    _Flame,
    _Shard,
    _RateStar,  // a level's lucky coin
  };

  void Describe(Fields& f) override;

  std::string _inRoad;
  TypeItem _typeItem = TypeItem::_Star_;
  float _radius = 2;
  std::string _ID;
  int _rateStarID = 1;  // from 1 to 3
};

}  // namespace lumora
