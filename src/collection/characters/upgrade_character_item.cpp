/*
 * Shows one item of one character with its level, its value now and at the next level, and the
 * cost, and upgrades it on request. OnInit finds the widgets, OnEnable takes the item and
 * character from the parameters, and RefreshShow redraws from the player's record. A successful
 * upgrade is also broadcast as an event.
 */
#include "collection/characters/upgrade_character_item.h"

#include "core/event_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_SCREEN(UpgradeCharacterItem);

void UpgradeCharacterItem::OnInit() {
  At<CoolDownButton>("TopBar/exitbtn")->onClick.Add(this, &UpgradeCharacterItem::OnClickExitBtn);
  itemInfo_ = At("TopBar/ItemInfoArea/ItemInfo");
  offer_.upgradeButton = At<CoolDownButton>("Levelup");
  offer_.notEnough = At("NotEnough");
  for (int j = 0; j < ItemUpgrade::kMaterialsPerStep; ++j) {
    const Ref<Object> slot = At(Format("Item_need/Item{0}", j + 1));
    offer_._ArraySkillConsume[j] = {slot, slot->At<Image>("Image"), slot->At<Text>("value_need"),
                                    slot->At<Text>("value_have")};
  }
}

void UpgradeCharacterItem::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  // Cleared first and hooked again at the end, so a panel opened without its parameters has an
  // upgrade button that does nothing, and reopening does not double the handler.
  offer_.upgradeButton->onClick.Clear();
  // Item first, then character, the reverse of the order that TryUpgrade takes.
  const auto item = Param<int>(params, 0), character = Param<int>(params, 1);
  if (!item || !character) {
    return log::Error("Open upgrade character item without params, please check");
  }
  itemIndex_ = *item;
  character_ = *character;
  RefreshShow();
  offer_.upgradeButton->onClick.Add(this, &UpgradeCharacterItem::OnClickUpBtn);
}

void UpgradeCharacterItem::OnDisable(const UIParams& params) {
  offer_.upgradeButton->onClick.Clear();
  UIPanel::OnDisable(params);
}

void UpgradeCharacterItem::RefreshShow() {
  namespace info = ConfigConst::ItemDescInfo;
  const SaveGame::CharacterShop& record = Player().listCharacterShop.at(character_);
  const int level = record.itemLevel.at(itemIndex_);
  const bool full = level >= record.kMaxItemLevel;

  At<Text>("TopBar/CharacterName")->text =
      GameDesign::Instance()._FileLumora_Character._SheetCharacter[character_].name;
  At<Text>("TopBar/ItemDescArec/Text")->text = info::descDetail[itemIndex_];
  itemInfo_->At<Image>("ItemIcon/Image")->sprite =
      ResManager::LoadSprite(ResManager::AtlasType::DAILY_REWARD, info::iconFile[itemIndex_]);
  itemInfo_->At<Text>("Name")->text = info::name[itemIndex_];
  itemInfo_->At<Text>("Desc")->text = info::result[itemIndex_];
  itemInfo_->At<Text>("Level/Text")->text =
      full ? "已满级" : Format("{0}/{1}", level, record.kMaxItemLevel);
  ShowValue(*itemInfo_->At<Text>("Desc/NowLevel"), level);

  // Below the top level this turns on notEnough and the upgrade button together. ShowConsumeItem,
  // at the end, then hides the one that does not apply, so it must come after this loop.
  for (const auto& part : {itemInfo_->At("Desc/NextLevel"), At("TopBar/UpgradeArea"),
                           At("Item_need"), offer_.notEnough, offer_.upgradeButton->object()}) {
    part->SetActive(!full);
  }
  // At the top level there is no next value or cost to read.
  if (full) return;
  ShowValue(*itemInfo_->At<Text>("Desc/NextLevel/NextLevel_value"), level + 1);
  offer_.ShowConsumeItem(character_, itemIndex_);
}

void UpgradeCharacterItem::ShowValue(Text& valueText, int level) const {
  using namespace ItemUpgrade;
  // With 2 bonus levels at level 3, the buff is the value at 6 minus the value at 3.
  const int bonus = BonusLevels(itemIndex_);
  const float value = GetSkillValue(itemIndex_, level);
  const Ref<Text> buff = valueText.object()->At<Text>("buff");
  valueText.text = WithUnit(itemIndex_, value);
  buff->object()->SetActive(bonus != 0);
  // Like a run, this panel counts the bonus from the row after the one that it shows.
  buff->text = "+" + WithUnit(itemIndex_, GetSkillValue(itemIndex_, level + bonus + 1) - value);
}

void UpgradeCharacterItem::OnClickUpBtn() {
  const bool upgraded = ItemUpgrade::TryUpgrade(character_, itemIndex_);
  // Redraws even after a refusal, and before the event, so this panel is up to date when listeners
  // are told.
  RefreshShow();
  if (upgraded) EventCenter::BroadCast(EventTypes::CharacterItemUpgrade);
}

void UpgradeCharacterItem::OnClickExitBtn() {
  UIManager::Instance().CloseUIPanel(UIPanelType::UpgradeCharacterItem);
}

}  // namespace lumora
