// The pet shop's card: a pet's name, story, skills and model.
#pragma once

#include <string>

#include "collection/strip_shops/sliding_card.h"
#include "engine/resources/asset.h"

namespace lumora {

class Image;
class RawImage;
class Sprite;
class Text;

class PetInterface : public SlidingCard {
 public:
  struct Slot {
    void Describe(Fields& f);

    Ref<UiRect> _skill;
    Ref<Image> _icon;
    Ref<Text> _value;
  };

  void Describe(Fields& f) override;

  void LoadInfo(int index, int slot, bool loadModel);
  // Draws the pet's skills, its summoned mark and the shop's button.
  void LoadLevel(int index, int slot);
  // Each shows one kind of skill in slot `index`, at a level counted from 0.
  void UpdateSkillCoin(int index, int lvl);
  void UpdateSkillStar(int index, int lvl);
  void UpdateSkillLure(int index, int lvl);
  void ShowModel(bool shown);

 private:
  void ShowSkill(int index, Asset<Sprite> icon, std::string value);

  std::vector<Slot> _listSlot;
  Ref<Text> _strName, _strDecrip;
  Ref<Image> _choosing;
  Ref<RawImage> _model;
};

}  // namespace lumora
