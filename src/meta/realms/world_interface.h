// One card of the world carousel.
#pragma once

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace lumora {

class WorldInterface : public Component {
 public:
  void Describe(Fields& f) override;

  void SetBG(Asset<Sprite> sp) { _bg->sprite = std::move(sp); }
  void SetLock(bool value);

  Ref<Object> _lock;
  Ref<Image> _bg, _dark;
  // The carousel measures the card by `_scale` and shifts `_rect`, which must not carry it along.
  Ref<Object> _rect, _scale;
  WorldMap _map = WorldMap::Ice;
  bool isLock = false;
};

}  // namespace lumora
