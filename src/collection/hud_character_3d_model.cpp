/*
 * Holds at most one model, a character or a pet, under ModelObject and turns it a little each
 * frame. Every call that shows something first clears the stage, then fetches the model, places it
 * and starts its animation. If no model can be had, the stage stays empty, and the null
 * CharacterModel and PetModel are what the other methods test before they act.
 */
#include "collection/hud_character_3d_model.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "runner/character_fx.h"
#include "runner/character_model.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

// Destruction waits for the frame's end, but the stage must be clear at once.
void Remove(const Component* model) {
  if (!model) return;
  model->object()->SetActive(false);
  Destroy(model->object());
}

}  // namespace

LUMORA_COMPONENT(HudCharacter3dModel);

void HudCharacter3dModel::Describe(Fields& f) {
  f("ModelObject", ModelObject)("_PetConfigParams", _PetConfigParams);
}

void HudCharacter3dModel::Awake() {
  _this = this;
  // The object goes off only after _this is set, so a screen can still reach the stage to switch
  // it on.
  object()->SetActive(false);
}

void HudCharacter3dModel::InitModel(int index, int skin) { ShowCharacter(index, skin, "idleHud"); }

void HudCharacter3dModel::InitModelWithAnim(int index, int skin) {
  ShowCharacter(index, skin, "Idle");
  DoNotRotate = true;
}

void HudCharacter3dModel::ShowCharacter(int index, int skin, std::string_view pose) {
  DestroyModel();
  // Set before the null test, so it names the requested character even when no model came.
  CurrentIndex = index;
  CharacterModel = MainCharacter::GetCharacterModel(index, skin);
  if (!CharacterModel) return;
  Place(*CharacterModel->object(), CharacterModel->Position, CharacterModel->Rotation);
  if (const auto effects = CharacterModel->object()->Get<CharacterFX>()) effects->InitForHUDModel();
  for (MeshRenderer* renderer : CharacterModel->ListRender) {
    // Without a MaterialHud the renderers keep their own material, and empty entries of the list
    // are skipped.
    if (renderer && CharacterModel->MaterialHud) renderer->material = CharacterModel->MaterialHud;
  }
  CharacterModel->_animator->Play(pose);
}

void HudCharacter3dModel::AddEffectAndTrace(int effectId, int traceId) {
  if (!CharacterModel) return;
  CharacterModel->AttachEffect(effectId);
  CharacterModel->AttachTrace(traceId);
  // Place set the layer before these attachments existed, so it is set once more for the whole
  // model.
  CharacterModel->object()->SetLayer(ModelObject->layer(), true);
}

void HudCharacter3dModel::InitPetModel(int index) {
  DestroyModel();
  // A copy is asked for, since placing it and changing its material would otherwise alter the
  // shared template.
  PetModel = GetPetModel(index, ModelObject, true);
  if (!PetModel) return;
  Place(*PetModel->object(), PetModel->Position, PetModel->Rotation);
  if (PetModel->_render && !PetModel->_listMat.empty()) {
    PetModel->_render->material = PetModel->_listMat.front();  // A renderer has the one slot.
  }
  PetModel->_anim->Play("idle");
}

// The model sits unturned at the origin, and ModelObject takes the position and rotation instead.
// Update turns that same node, so this also wipes out the angle the previous model had reached.
void HudCharacter3dModel::Place(Object& model, Vec3 position, Vec3 rotation) {
  model.SetParent(ModelObject, false);
  model.SetLayer(ModelObject->layer(), true);
  model.SetLocalPosition(Vec3(0));
  model.SetLocalRotation(Quat());
  ModelObject->SetLocalPosition(position);
  ModelObject->SetLocalEulerAngles(rotation);
}

void HudCharacter3dModel::DestroyModel() {
  // The field is emptied before the removal, so HasModelExist is right at once, although the
  // object lasts until the frame's end.
  Remove(std::exchange(CharacterModel, nullptr));
  Remove(std::exchange(PetModel, nullptr));
}

bool HudCharacter3dModel::HasModelExist() const { return CharacterModel || PetModel; }

// Without `instantiated` the caller gets the template itself, which must not be changed or
// destroyed. A pet without a configured model gives null either way.
Ref<PetModel> HudCharacter3dModel::GetPetModel(int index, Ref<Object> parent,
                                               bool instantiated) const {
  const auto original = GetPetConfig(index)._model;
  return original && instantiated ? Instantiate(original, parent) : original;
}

PetConfigParams::PetConfig HudCharacter3dModel::GetPetConfig(int index) const {
  // The cast turns -1 into a huge number, so one comparison catches both ends. Callers then get an
  // empty configuration, with a null model and an empty portrait name.
  if (!_PetConfigParams || size_t(index) >= _PetConfigParams->_ListConfigs.size()) {
    log::Error("pet {} has no configuration", index);
    return {};
  }
  return _PetConfigParams->_ListConfigs[index];
}

void HudCharacter3dModel::Update() {
  if (!HasModelExist()) return;
  if (DoNotRotate) {
    // Holds the character still in its pose, besides skipping the turn.
    if (CharacterModel) CharacterModel->_animator->speed = 0;
    return;
  }
  const float speed = PetModel ? PetModel->SpeedRotate : CharacterModel->SpeedRotate;
  // The speed is scaled by the frame's time, so it does not depend on the frame rate: 30 over a
  // frame of 0.02 adds 0.6.
  ModelObject->SetLocalEulerAngles(ModelObject->localEulerAngles() + kUp * speed * Time::delta());
}

}  // namespace lumora
