// The spots on a boss's road where weapons lie.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class WeaponGroup : public Component {
 public:
  void Describe(Fields& f) override;
  // Takes a weapon from the pool for each spot, and hides itself.
  void Init(int segmentIndex);

 private:
  float MagnusRadius = 0.75f;
  bool IsEnableTrickShotGold = false;
  std::vector<Vec3> weaponPosList;  // when empty, its children are the spots
};

}  // namespace lumora
