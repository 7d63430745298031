// A row of the skill pane: one item of one character, now and at its next level.
#pragma once

#include "collection/characters/upgrade_offer.h"

namespace lumora {

class SkillLevelUpGroup {
 public:
  SkillLevelUpGroup(const Object& row, int itemIndex);

  void Show(int character) const;

  UpgradeOffer offer;

 private:
  // A level, its value, and what the bonus levels add to that.
  struct Reading {
    explicit Reading(Ref<Object> root);
    void Show(int itemIndex, int shownLevel) const;

    Ref<Object> root, bonusSign;
    Ref<Text> level, value, valueWithBuff;
  };

  int itemIndex_;
  Ref<Text> level;
  Reading now_, next_;
  Ref<Object> arrowObj, fullLevelObj, canUpgradeObj, noPerson;
};

}  // namespace lumora
