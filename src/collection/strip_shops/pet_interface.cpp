/*
 * Draws one pet's card from three sources: localized strings, the pet's saved state and the design
 * tables. LoadInfo sets the texts, optionally the model, and then hands over to LoadLevel, which
 * picks an update method for each owned skill; these all end in ShowSkill. The icons and the
 * button belong to HudPetShop, so its Instance must be set before a card is loaded.
 */
#include "collection/strip_shops/pet_interface.h"

#include "collection/hud_character_3d_model.h"
#include "collection/hud_pet_shop.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

using PetState = SaveGame::Pets::enumPetState;

// These values are compared directly with the skill numbers in the pet's design row, so their
// order must match that table: 0 draws the coin skill, 1 the star skill and 2 the lure skill.
enum Skill { kCoin, kStar, kLure };

const auto& Design() { return GameDesign::Instance()._FileLumora_Pets; }

// Builds the factor as text, without arithmetic: the row's value becomes the digits after the
// point, so 25 reads as "1.25".
std::string Factor(const design::PetLevelRow& row) { return Format("1.{0:n0}", row.value); }

}  // namespace

LUMORA_COMPONENT(PetInterface);

void PetInterface::Slot::Describe(Fields& f) {
  f("_skill", _skill)("_icon", _icon)("_value", _value);
}

void PetInterface::Describe(Fields& f) {
  f("_listSlot", _listSlot)("_strName", _strName)("_strDecrip", _strDecrip);
  f("_choosing", _choosing)("_model", _model);
}

void PetInterface::LoadInfo(int index, int slot, bool loadModel) {
  _strName->text = LocalizedResourcesManager::Instance().GetPetName(index);
  _strDecrip->text = LocalizedResourcesManager::Instance().GetPetDesc(index);
  // Passing false redraws the texts and skills while leaving the preview model alone.
  if (loadModel) HudCharacter3dModel::_this->InitPetModel(index);
  LoadLevel(index, slot);
}

void PetInterface::LoadLevel(int index, int /*slot*/) {
  const SaveGame::Pets& pet = Player()._listPet.at(index);
  const design::PetRow& row = Design()._SheetPets[index];
  const std::array skills{row.skill_1, row.skill_2, row.skill_3};
  for (int k = 0; k < std::ssize(_listSlot); ++k) {
    // The range test comes first because the card may have more slots than a pet has skills. With
    // four slots, k = 3 fails 3 < 3, so the slot is hidden and neither array is read past its end.
    const bool owned = k < std::ssize(skills) && pet._slot[k];
    _listSlot[k]._skill->object()->SetActive(owned);
    if (!owned) continue;
    switch (skills[k]) {
      case kCoin:
        // Level 0 picks the first row of the skill's table, here and in the two cases below.
        UpdateSkillCoin(k, 0);
        break;
      case kStar:
        UpdateSkillStar(k, 0);
        break;
      case kLure:
        UpdateSkillLure(k, 0);
        break;
    }
  }

  HudPetShop& shop = *HudPetShop::Instance;
  const bool summoned = pet._state == PetState::chossing;
  _choosing->object()->SetActive(summoned);
  shop._buyPet->object()->SetActive(pet._state != PetState::notBough);
  // The label names the action that a press would take, so it is the opposite of the present
  // state.
  shop._strPrice->text = LocalizedResourcesManager::Instance().GetText(
      summoned ? UI_TextKey::UI_FELIXS_UNSUMMON : UI_TextKey::UI_FELIXS_SUMMON);
}

void PetInterface::UpdateSkillCoin(int index, int lvl) {
  ShowSkill(index, HudPetShop::Instance->_skillCoin,
            FormatNumber(Design()._SheetCoin_Booster[lvl].value));
}

void PetInterface::UpdateSkillStar(int index, int lvl) {
  ShowSkill(index, HudPetShop::Instance->_skillStar, Factor(Design()._SheetStar_Booster[lvl]));
}

void PetInterface::UpdateSkillLure(int index, int lvl) {
  ShowSkill(index, HudPetShop::Instance->_skillLure, Factor(Design()._SheetLure_Master[lvl]));
}

void PetInterface::ShowSkill(int index, Asset<Sprite> icon, std::string value) {
  // The update methods are public and pass their slot on unchecked; at() throws for an index
  // outside the list.
  _listSlot.at(index)._icon->sprite = std::move(icon);
  _listSlot.at(index)._value->text = std::move(value);
}

void PetInterface::ShowModel(bool shown) { _model->object()->SetActive(shown); }

}  // namespace lumora
