// The root of every character's template: its anchors, and how it stands on the preview stage.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class Animator;
class MeshRenderer;
class Material;

class CharacterModel : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // Lets the cloth settle at the model's new place, instead of being dragged there.
  void EnableClothNextFrame();
  // Attach a row of the effect or the trail sheet; -1 attaches nothing.
  Ref<Object> AttachEffect(int effectId);
  Ref<Object> AttachTrace(int traceId);

  Ref<Object> _foot, _hip, _wings, _effect;
  Ref<Animator> _animator;
  std::string JumpAudio, LandAudio, FootStepAudio, HitAudio;

  Vec3 Position{0}, Rotation{0};
  float SpeedRotate = 0;
  Asset<Material> MaterialHud;
  std::vector<Ref<MeshRenderer>> ListRender;

  // The runner's unseen twin, whose start animation carries the forward motion.
  Ref<CharacterModel> _cloneModel;

 private:
  void Awake() override;

  Ref<Component> _cloth;
};

}  // namespace lumora
