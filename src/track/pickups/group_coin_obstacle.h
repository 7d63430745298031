// A figure of coins on a road piece.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class GroupCoinObstacle : public Component {
 public:
  // Chooses the sound of its coins.
  enum class groupType { Coin_Single_0, Circle, Win };
  struct ListSegmentCoin {
    int _levelSegment;
    int _totalCoin;
  };

  void Describe(Fields& f) override;
  // Takes a coin from the pool for each position, and hides itself.
  void Init(int segmentIndex);
  void AddListCoinSegment(int lvlSegment, int coin);

  float MagnusRadius = 0.75f;
  bool IsEnableTrickShotGold = false;
  std::vector<Vec3> coinPosList;  // when empty, its untagged children are the positions
  groupType coinGroupType = groupType::Coin_Single_0;
  std::vector<ListSegmentCoin> _listSegmentCoin;
};

}  // namespace lumora
