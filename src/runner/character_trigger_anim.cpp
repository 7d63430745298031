#include "runner/character_trigger_anim.h"

#include "runner/main_character.h"

namespace lumora {

LUMORA_COMPONENT(CharacterTriggerAnim);

void CharacterTriggerAnim::OnAnimationEvent(std::string_view name, float /*value*/) {
  if (name == "BeginRun") BeginRun();
}

void CharacterTriggerAnim::BeginRun() {
  if (!MainCharacter::_this) return;  // The road preview has a runner of its own.
  MainCharacter::_this->SetEndCinematic();
  MainCharacter::_this->SetPetRun();
}

}  // namespace lumora
