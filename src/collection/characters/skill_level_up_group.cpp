/*
 * Fills one row of item upgrades from the player's record. The constructor finds the widgets once;
 * Show then decides between three faces: character not owned, top level reached, or an upgrade on
 * offer with its cost. Presses on the upgrade button are handled by the owner of the row, through
 * the public offer.
 */
#include "collection/characters/skill_level_up_group.h"

#include "core/ui/cool_down_button.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

SkillLevelUpGroup::Reading::Reading(Ref<Object> root)
    : root(root),
      bonusSign(root->At("value/add")),
      level(root->At<Text>("level_value")),
      value(root->At<Text>("value/value1")),
      valueWithBuff(root->At<Text>("value/value2")) {}

void SkillLevelUpGroup::Reading::Show(int itemIndex, int shownLevel) const {
  using namespace ItemUpgrade;
  const int bonus = BonusLevels(itemIndex);
  const float plain = GetSkillValue(itemIndex, shownLevel);
  level->text = Format("Lv.{0}", shownLevel);
  value->text = WithUnit(itemIndex, plain);
  // The buff text is the difference, not the total: at level 3 with 2 bonus levels it is the value
  // at 5 minus the value at 3.
  valueWithBuff->text = WithUnit(itemIndex, GetSkillValue(itemIndex, shownLevel + bonus) - plain);
  valueWithBuff->object()->SetActive(bonus != 0);
  bonusSign->SetActive(bonus != 0);
}

SkillLevelUpGroup::SkillLevelUpGroup(const Object& row, int itemIndex)
    : itemIndex_(itemIndex),
      level(row.At<Text>("Item_up/level")),
      now_(row.At("Item_up/Nowlevel")),
      next_(row.At("Item_up/Nextlevel")),
      arrowObj(row.At("Item_up/arrow")),
      fullLevelObj(row.At("Item_down/fulllevel")),
      canUpgradeObj(row.At("Item_down/GameObject")),
      noPerson(row.At("Item_down/Noperson")) {
  offer.upgradeButton = canUpgradeObj->At<CoolDownButton>("button");
  offer.notEnough = canUpgradeObj->At("notEnough");
  for (int j = 0; j < ItemUpgrade::kMaterialsPerStep; ++j) {
    const Ref<Object> slot = canUpgradeObj->At(Format("icon{0}", j + 1));
    offer._ArraySkillConsume[j] = {slot, slot->Get<Image>(), slot->At<Text>("needValue"),
                                   slot->At<Text>("haveValue")};
  }
}

void SkillLevelUpGroup::Show(int character) const {
  const SaveGame::CharacterShop& record = Player().listCharacterShop.at(character);
  const int current = record.itemLevel[itemIndex_];
  const bool full = current >= record.kMaxItemLevel;
  const bool canUpgrade = record.IsOwned() && !full;
  now_.Show(itemIndex_, current);
  // Copies the text that now_.Show has just written, so it must come after that call.
  level->text = now_.level->text;
  // An unowned character shows noPerson even at the top level, because fullLevelObj also asks for
  // ownership.
  noPerson->SetActive(!record.IsOwned());
  fullLevelObj->SetActive(record.IsOwned() && full);
  for (const auto& part : {arrowObj, canUpgradeObj, next_.root}) part->SetActive(canUpgrade);
  // Stops here because NextCost accepts only levels below the top.
  if (!canUpgrade) return;
  next_.Show(itemIndex_, current + 1);
  offer.ShowConsumeItem(character, itemIndex_);
}

}  // namespace lumora
