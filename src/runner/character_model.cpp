/*
 * Gives a character's model its cloth handling and hangs effects on its anchors. An id picks a row
 * of a design sheet, the row's name picks a template, and the copy is returned to the caller, who
 * keeps the handle.
 */
#include "runner/character_model.h"

#include "data/design/game_design.h"
#include "engine/animation/animator.h"
#include "engine/animation/cloth.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "services/quality/quality_manager.h"

namespace lumora {
namespace {

// Gives an empty handle when no template has this name, so callers must check the result.
Ref<Object> Attach(const std::string& name, Ref<Object> anchor) {
  const Ref<Object> original = LoadTemplate("Prefabs/CharacterEffect/" + name);
  return original ? Instantiate(original, anchor) : nullptr;
}

}  // namespace

LUMORA_COMPONENT(CharacterModel);

void CharacterModel::Describe(Fields& f) {
  f("_foot", _foot)("_hip", _hip)("_wings", _wings)("_effect", _effect)("_animator", _animator);
  f("JumpAudio", JumpAudio)("LandAudio", LandAudio);
  f("FootStepAudio", FootStepAudio)("HitAudio", HitAudio);
  f("Position", Position)("Rotation", Rotation)("SpeedRotate", SpeedRotate);
  f("MaterialHud", MaterialHud)("ListRender", ListRender);
}

void CharacterModel::Awake() {
  _cloth = object()->GetInChildren<Cloth>();
  QualityManager::Instance().ConfigCloth(_cloth);
}

void CharacterModel::EnableClothNextFrame() {
  if (!_cloth) return;
  _cloth->SetEnabled(false);
  // The callback holds its own copy of the handle and does not touch the model.
  CallAfterReal(_cloth, 0, [cloth = _cloth] { cloth->SetEnabled(true); });
}

Ref<Object> CharacterModel::AttachEffect(int effectId) {
  // Must come before the lookup, since the id is used directly as an index; any other id has to be
  // a row of the sheet.
  if (effectId == -1) return {};
  return Attach(GameDesign::Instance()._Fileeffect._Sheeteffect[effectId].name, _effect);
}

Ref<Object> CharacterModel::AttachTrace(int traceId) {
  if (traceId == -1) return {};
  return Attach(GameDesign::Instance()._Fileeffect._Sheettrack[traceId].name, _foot);
}

}  // namespace lumora
