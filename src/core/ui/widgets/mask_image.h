// Works out where each vertex of its object's image lies within the sprite, whatever the sprite's
// place in its atlas: the coordinates by which to look up a mask.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lumora {

class Image;
struct DrawVertex;

class MaskImage : public Component {
 public:
  // One for each vertex painted last, from (0, 0) at the bottom left to (1, 1).
  std::vector<Vec2> maskCoordinates;

 private:
  void Awake() override;
  void ModifyMesh(std::span<const DrawVertex> vertices);

  Ref<Image> image;
};

}  // namespace lumora
