// Writes the equipped pet's skills into the record's table, where the rest of the game reads them.
#pragma once

namespace lumora {

class PetSkillFactory {
 public:
  // A kind is also its skill id and its slot in the table.
  enum class PET_SKILL_TYPE { COIN, SCORE, SLOW, INVINCIBLE, MAGNENT, FAST };

  // A pet of -1 is none.
  static void CreatePetSkill(int petId);
  static void DestroyPetSkill(int petId);
  static void ActivePetSkill(int skillId, float value);
  static void UnactivePetSkill(int skillId, float value);

  // 0 when the equipped pet lacks the skill.
  static float Value(PET_SKILL_TYPE kind);
};

}  // namespace lumora
