// The spots on a road piece where materials may lie.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class MapItemsGroup : public Component {
 public:
  void Describe(Fields& f) override;
  // Takes a drop from the pool for each spot, and hides itself.
  void Init(int segmentIndex);

 private:
  float MagnusRadius = 0.75f;
  bool IsEnableTrickShotGold = false;
  int MapIndex = 0;
  std::vector<Vec3> MapItemsPosList;  // when empty, its children are the spots
};

}  // namespace lumora
