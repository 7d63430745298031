// A list that explains the pet skills, and the widget of one skill's levels.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class SkillLvlInterface;
class Text;

class HudPetSkill : public Behaviour {
 public:
  struct skillcontent {
    void Describe(Fields& f);

    Ref<Text> _name, _decs;
  };

  static inline Ref<HudPetSkill> Instance;

  void Describe(Fields& f) override;
  // Entries beyond the last skill repeat it.
  void LoadPetSkill();

  std::vector<skillcontent> _skillInfo;

 private:
  void Awake() override { Instance = this; }
  void OnStart() override { LoadPetSkill(); }
};

// Pet skills cannot be raised, so it only holds its elements.
class PetSkillInterface : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void OnClickButtonLevel(Ref<SkillLvlInterface> /*level*/) {}
  void LoadSkill() {}

  Ref<Text> _strName, _strDescrip;
  int _level = 0;
  std::vector<Ref<SkillLvlInterface>> _listSkill;
};

}  // namespace lumora
