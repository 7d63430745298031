// The asset that lists the coin roads, which come between the pieces of a hard endless course.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace lumora {

class Fields;
class RoadModel;

struct RoadCoinConfig {
  void Describe(Fields& f);

  Ref<RoadModel> GetRoadCoin() const;            // at random
  Ref<RoadModel> GetRoadCoin(int _index) const;  // empty when out of range

  std::string name;
  std::vector<Ref<RoadModel>> _listRoadTake;
};

class SegCoinParams {
 public:
  void Describe(Fields& f);

  // For a narrow, a middling and a wide road before it.
  std::vector<RoadCoinConfig> _listRoadCoin;
};

}  // namespace lumora
