// On a gate between worlds: of its children, named after the worlds, shows the one it leads to.
#pragma once

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class GateEffectManager : public Component {
 public:
  void ChangeEffect(WorldMap map);

 private:
  void OnLoaded() override;
  void OnEnable() override;

  std::vector<Ref<Object>> _effectList;
};

}  // namespace lumora
