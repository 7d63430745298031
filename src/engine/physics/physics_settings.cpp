// A scene's gravity, physics step and layer rules, put in force when the scene wakes.
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

constexpr int kLayerCount = 32;

class PhysicsSettings : public Component {
 public:
  void Describe(Fields& f) override { f("gravity", gravity_)("step", step_)("layers", layers_); }

 private:
  // A layer that meets nothing but those listed.
  struct LayerRule {
    void Describe(Fields& f) { f("layer", layer)("meets", meets); }

    std::string layer;
    std::vector<std::string> meets;
  };

  void Awake() override {
    physics::gravity = gravity_;
    Time::SetStep(step_);
    for (const LayerRule& rule : layers_) {
      const int layer = LayerByName(rule.layer);
      for (int other = 0; other < kLayerCount; ++other) physics::IgnoreLayerCollision(layer, other);
      for (const std::string& other : rule.meets) {
        physics::IgnoreLayerCollision(layer, LayerByName(other), false);
      }
    }
  }

  Vec3 gravity_ = physics::gravity;
  float step_ = 0.02f;
  std::vector<LayerRule> layers_;
};

}  // namespace

LUMORA_COMPONENT(PhysicsSettings);

}  // namespace lumora
