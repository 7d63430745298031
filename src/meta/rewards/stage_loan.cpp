/*
 * Puts a borrower's character or pet on the shared preview stage and later restores what stood
 * there. The constructor takes the lender's models and settings off the stage, the Show methods
 * put up the borrower's model, KeepOn runs while it is shown, and Return ends the loan. No
 * destructor does this, so Return has to be called.
 */
#include "meta/rewards/stage_loan.h"

#include "collection/hud_character_3d_model.h"
#include "collection/pets/pet_model.h"
#include "runner/character_model.h"

namespace lumora {
namespace {

// Moved rather than hidden, because hiding a model would reset its animation.
const Vec3 kOutOfSight{0, -500, 0};

HudCharacter3dModel& Stage() { return *HudCharacter3dModel::_this; }

Object* ModelOf(const Component* character, const Component* pet) {
  const Component* model = character ? character : pet;
  return model ? model->object().get() : nullptr;
}

}  // namespace

// The exchanges empty the stage's model pointers, so it no longer refers to the lent model during
// the loan. wasOn_ is read before the body switches the stage on.
StageLoan::StageLoan()
    : character_(std::exchange(Stage().CharacterModel, nullptr)),
      pet_(std::exchange(Stage().PetModel, nullptr)),
      holderPosition_(Stage().ModelObject->localPosition()),
      holderRotation_(Stage().ModelObject->localRotation()),
      currentIndex_(Stage().CurrentIndex),
      doNotRotate_(std::exchange(Stage().DoNotRotate, false)),
      wasOn_(Stage().object()->activeSelf()) {
  if (Object* model = ModelOf(character_, pet_)) model->SetLocalPosition(kOutOfSight);
  Stage().object()->SetActive(true);
}

void StageLoan::ShowCharacter(int index, int skin) {
  Stage().InitModel(index, skin);
  shown_ = Stage().CharacterModel.get();
}

void StageLoan::ShowPet(int index) {
  Stage().InitPetModel(index);
  shown_ = Stage().PetModel.get();
}

void StageLoan::KeepOn() {
  if (Stage().object()->activeSelf()) return;
  // The stage was switched off during the loan, so Return must leave it off.
  wasOn_ = false;
  Stage().object()->SetActive(true);
}

void StageLoan::Return() {
  HudCharacter3dModel& stage = Stage();
  stage.object()->SetActive(wasOn_);
  Object* const lent = ModelOf(character_, pet_);
  Object* const onStage = ModelOf(stage.CharacterModel, stage.PetModel);
  // The lender may have put up a new model meanwhile, in answer to the grant.
  if (onStage && onStage != ModelOf(shown_, nullptr)) return Destroy(lent);

  // This has to come before the pointers are put back, or it would act on the lent model and not
  // on the borrower's.
  stage.DestroyModel();
  stage.CharacterModel = character_;
  stage.PetModel = pet_;
  stage.CurrentIndex = currentIndex_;
  stage.DoNotRotate = doNotRotate_;
  stage.ModelObject->SetLocalPosition(holderPosition_);
  stage.ModelObject->SetLocalRotation(holderRotation_);
  if (lent) lent->SetLocalPosition(Vec3(0));
}

}  // namespace lumora
