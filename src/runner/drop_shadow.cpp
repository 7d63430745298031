// A soft spot on the ground straight below the runner, which shows where a jump will come down
// whatever the light and the shadow setting.
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

constexpr float kReach = 24;
constexpr float kLift = 0.04f;  // Keeps it out of the ground.
constexpr float kGrowthPerUnit = 0.06f;

class DropShadow : public Behaviour {
 public:
  void Describe(Fields& f) override { f("spot", spot_); }

 private:
  void LateUpdate() override {
    const MainCharacter& runner = *MainCharacter::_this;
    std::optional<RaycastHit> ground;
    if (runner._isInited && !runner.IsDie()) {
      ground = physics::Raycast({runner.object()->position(), -kUp}, kReach, ~LayerBit("Character"),
                                physics::Triggers::Ignore);
    }
    spot_->SetEnabled(ground.has_value());
    if (!ground) return;
    object()->SetPosition(ground->point + kUp * kLift);
    object()->SetLocalScale(Vec3(1 + ground->distance * kGrowthPerUnit));
  }

  Ref<MeshRenderer> spot_;
};

}  // namespace

LUMORA_COMPONENT(DropShadow);

}  // namespace lumora
