/*
 * Holds lists of coin roads and hands out one by index or at random.
 */
#include "track/segments/seg_coin_params.h"

#include "engine/base/random.h"
#include "track/roads/road_model.h"

namespace lumora {

LUMORA_ASSET(SegCoinParams);

void RoadCoinConfig::Describe(Fields& f) { f("name", name)("_listRoadTake", _listRoadTake); }

Ref<RoadModel> RoadCoinConfig::GetRoadCoin() const {
  // The draw goes through the checked overload, so an empty list gives an empty result.
  return GetRoadCoin(Random::Range(0, int(_listRoadTake.size())));
}

Ref<RoadModel> RoadCoinConfig::GetRoadCoin(int _index) const {
  return _index >= 0 && _index < int(_listRoadTake.size()) ? _listRoadTake[_index] : nullptr;
}

void SegCoinParams::Describe(Fields& f) { f("_listRoadCoin", _listRoadCoin); }

}  // namespace lumora
