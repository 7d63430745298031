// Scarves, capes, hair and tails that trail in the wind. A cloth is a chain of ordinary joints, so
// it is lit like the rest of its figure, and without the Cloth it simply stays as it was modelled.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

// Marks a joint that the wind may turn. What it carries hangs along its own -y.
class ClothJoint : public Component {
 public:
  void Describe(Fields& f) override { f("stiffness", stiffness); }

  float stiffness = 1;  // How hard it holds its modelled direction, against a gravity of 1.
};

// Moves every ClothJoint below its object. Enabling it forgets how the object was moving.
class Cloth : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Vec3 breeze{0};     // In the object's own axes; blows even when it stands still.
  float drag = 0.2f;  // The pull of the air for each unit of speed.
  float flutter = 0.35f;

 private:
  struct Joint {
    Ref<Object> object;
    Quat rest;
    float stiffness;
    float phase;
  };

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void FollowMotion();

  std::vector<Joint> joints_;
  Vec3 lastPosition_{0};
  Vec3 velocity_{0};
  float ripple_ = 0;  // Radians.
};

}  // namespace lumora
