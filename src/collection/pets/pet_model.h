// The root of every pet's template: its animator, and how it stands on the preview stage.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace lumora {

class Animator;
class MeshRenderer;
class Material;

class PetModel : public Component {
 public:
  void Describe(Fields& f) override;

  Vec3 Position{0}, Rotation{0};
  float SpeedRotate = 0;
  Ref<Animator> _anim;
  std::vector<Asset<Material>> _listMat;
  Ref<MeshRenderer> _render;
};

}  // namespace lumora
