/*
 * Copies a pet's three skill slots from the design sheet into PetSkillValue, and clears them by
 * writing 0 along the same path. When pets change, the old one's DestroyPetSkill must come before
 * the new one's CreatePetSkill, or a skill they share would end at 0.
 */
#include "collection/pets/pet_skill_factory.h"

#include "data/design/game_design.h"
#include "data/save/player_record.h"

namespace lumora {
namespace {

void ForEachSkill(int petId, void (*apply)(int skillId, float value)) {
  if (petId == -1) return;
  const design::PetRow& pet = GameDesign::Instance()._FileLumora_Pets._SheetPets[petId];
  apply(pet.skill_1, pet.skill_1_lvl);
  apply(pet.skill_2, pet.skill_2_lvl);
  apply(pet.skill_3, pet.skill_3_lvl);
}

}  // namespace

void PetSkillFactory::CreatePetSkill(int petId) { ForEachSkill(petId, ActivePetSkill); }

void PetSkillFactory::DestroyPetSkill(int petId) { ForEachSkill(petId, UnactivePetSkill); }

void PetSkillFactory::ActivePetSkill(int skillId, float value) {
  if (skillId == -1) return;  // An empty slot.
  auto& table = Player().PetSkillValue;
  // The cast makes other negative ids huge, so they fail here too.
  if (size_t(skillId) >= table.size()) return log::Error("there is no pet skill {}", skillId);
  table[skillId] = value;
}

void PetSkillFactory::UnactivePetSkill(int skillId, float /*value*/) { ActivePetSkill(skillId, 0); }

float PetSkillFactory::Value(PET_SKILL_TYPE kind) {
  const auto& table = Player().PetSkillValue;
  return size_t(kind) < table.size() ? table[size_t(kind)] : 0;
}

}  // namespace lumora
