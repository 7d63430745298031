/*
 * Fills a list of pet skill entries with localized names and descriptions when the object starts.
 * An entry's position in the list is the skill number handed to both string lookups, so reordering
 * the list changes which skill each entry explains.
 */
#include "collection/strip_shops/hud_pet_skill.h"

#include "collection/boosters/hud_upgrade.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {

LUMORA_COMPONENT(HudPetSkill);
LUMORA_COMPONENT(PetSkillInterface);

void HudPetSkill::skillcontent::Describe(Fields& f) { f("_name", _name)("_decs", _decs); }

void HudPetSkill::Describe(Fields& f) { f("_skillInfo", _skillInfo); }

void HudPetSkill::LoadPetSkill() {
  const auto& strings = LocalizedResourcesManager::Instance();
  // The loop follows the entries, not the skills, so an empty list loads nothing.
  for (int skill = 0; skill < std::ssize(_skillInfo); ++skill) {
    _skillInfo[skill]._name->text = strings.GetPetSkillName(skill);
    _skillInfo[skill]._decs->text = strings.GetPetsKILLDesc(skill);
  }
}

void PetSkillInterface::Describe(Fields& f) {
  f("_strName", _strName)("_strDescrip", _strDescrip)("_level", _level)("_listSkill", _listSkill);
}

}  // namespace lumora
