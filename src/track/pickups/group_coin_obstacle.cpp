/*
 * Turns a figure of coins into pooled ones: each spot yields a coin that refers back to this
 * group, whose own object is then hidden. CoinPool must have woken before Init runs.
 */
#include "track/pickups/group_coin_obstacle.h"

#include "track/pickups/coin_pool.h"
#include "track/pool_lists.h"

namespace lumora {

LUMORA_COMPONENT(GroupCoinObstacle);

void GroupCoinObstacle::Describe(Fields& f) {
  f("MagnusRadius", MagnusRadius)("IsEnableTrickShotGold", IsEnableTrickShotGold);
  f("coinPosList", coinPosList)("coinGroupType", coinGroupType);
}

void GroupCoinObstacle::Init(int segmentIndex) {
  const auto untagged = [](const Object& child) {
    return child.tag.empty() || child.tag == "Untagged";
  };
  for (const Vec3& spot : pool::Spots(*object(), coinPosList, untagged)) {
    CoinPool::_this->SpawnCoin(spot, MagnusRadius, this, segmentIndex, IsEnableTrickShotGold);
  }
  object()->SetActive(false);
}

void GroupCoinObstacle::AddListCoinSegment(int lvlSegment, int coin) {
  // Only the last entry is compared. Adding 2 and then 3 for segment 5 gives one entry of 5, but
  // coming back to a segment after another starts a new entry.
  if (_listSegmentCoin.empty() || _listSegmentCoin.back()._levelSegment != lvlSegment) {
    _listSegmentCoin.push_back({lvlSegment, 0});
  }
  _listSegmentCoin.back()._totalCoin += coin;
}

}  // namespace lumora
