// Borrows the preview stage from the screen that has it, and gives it back as it was.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace lumora {

class CharacterModel;
class Component;
class PetModel;

class StageLoan {
 public:
  // Switches the stage on and moves its model out of sight.
  StageLoan();

  void ShowCharacter(int index, int skin);
  void ShowPet(int index);
  // Once a frame: a window that closes behind the borrower switches the stage off.
  void KeepOn();
  void Return();

 private:
  Ref<CharacterModel> character_;
  Ref<PetModel> pet_;
  Ref<Component> shown_;
  Vec3 holderPosition_;
  Quat holderRotation_;
  int currentIndex_;
  bool doNotRotate_;
  bool wasOn_;
};

}  // namespace lumora
