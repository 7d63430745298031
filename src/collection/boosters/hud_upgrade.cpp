/*
 * Sells the permanent levels of the shared boosters. Each cell reads its level straight from the
 * player's record and takes the value and price of the following level from the design sheets. A
 * purchase pays first, then raises the saved level, advances the daily quests and redraws the cell
 * from the record. No cell keeps a copy of the level, so LoadPower can be called at any time to
 * bring it up to date.
 */
#include "collection/boosters/hud_upgrade.h"

#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/design/game_design.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

using enum SaveGame::PowerUp::enumPowerUp;

constexpr int kMaxLevel = SaveGame::PowerUp::kMaxLevel;
constexpr Color kReachedMark{1, 1, 1, 0.2f};
constexpr Color kUnreachedMark{0, 0, 0, 0.6f};

struct LevelTerms {
  float value;
  int price;
};

// The row is held at kMaxLevel, so a caller may ask for the level after the last one and gets the
// last row again. LoadPower relies on this when the booster is complete.
LevelTerms TermsOf(SaveGame::PowerUp::enumPowerUp type, int level) {
  const GameDesign& design = GameDesign::Instance();
  // A generic lambda, so that sheets with row types of their own can share the same reading.
  const auto read = [level](const auto& sheet) {
    const auto& row = sheet[std::min(level, kMaxLevel)];
    return LevelTerms{float(row.value), row.coin_price};
  };
  switch (type) {
    case Coin_Magnet:
      return read(design._FileLumora_Shop._SheetCoin_Magnet);
    case Timeshift:
      return read(design._FileLumora_Shop._SheetTimeshift);
    case Head_Start:
      return read(design._FileLumora_Shop._SheetHead_Start);
    default:
      return read(design._Fileinvincible._Sheetinvincible);
  }
}

std::string UiText(UI_TextKey key) { return LocalizedResourcesManager::Instance().GetText(key); }

}  // namespace

LUMORA_COMPONENT(SkillLvlInterface);
LUMORA_COMPONENT(UpgradeInterface);
LUMORA_COMPONENT(HudUpgrade);

void SkillLvlInterface::Describe(Fields& f) {
  f("_btLVL", _btLVL)("_icon", _icon)("_board", _board)("_coin", _coin);
  f("_strText", _strText)("_strUpgrade", _strUpgrade)("_level", _level)("_line", _line);
}

void UpgradeInterface::Describe(Fields& f) {
  f("_type", _type)("_strDescrip", _strDescrip)("_txtCost", _txtCost)("_iconCost", _iconCost);
  f("btUpgrade", btUpgrade)("ListLevel", ListLevel);
}

void UpgradeInterface::Awake() { btUpgrade->onClick.Add(this, &UpgradeInterface::OnButtonUpgrade); }

std::string UpgradeInterface::GetDesUpgradeItem(enumPowerUp type) {
  switch (type) {
    case Coin_Magnet:
      return UiText(UI_TextKey::BOOST_UPGRADE_COIN_MAGNET_DESC);
    case Timeshift:
    case Invincible:
      return UiText(UI_TextKey::BOOST_UPGRADE_SLO_MO_DESC);
    case Head_Start:
      return UiText(UI_TextKey::BOOST_UPGRADE_HEAD_START_DESC);
  }
  return {};
}

// Hands out a reference into the player's record, so incrementing it changes the save data itself.
// A type outside the list throws.
int& UpgradeInterface::SavedLevel() const { return Player()._listPowerUp.at(int(_type))._level; }

void UpgradeInterface::LoadLevel() {
  for (int i = 0; i < std::ssize(ListLevel); ++i) {
    // Marks count from 0 and the saved level is included: at level 2 the marks 0, 1 and 2 are lit.
    ListLevel[i]->color = i <= SavedLevel() ? kReachedMark : kUnreachedMark;
  }
}

void UpgradeInterface::LoadPower() {
  LoadLevel();
  // The cell advertises what the next purchase brings, not what the player has now. Once complete,
  // the description shows the last level's value and the price gives way to the completion text.
  const LevelTerms next = TermsOf(_type, SavedLevel() + 1);
  const bool complete = SavedLevel() >= kMaxLevel;
  _strDescrip->text = Format(GetDesUpgradeItem(_type), next.value);
  _txtCost->text =
      complete ? UiText(UI_TextKey::UPGRADE_BOOST_COMPLETE_TXT) : FormatNumber(next.price);
  _iconCost->SetActive(!complete);
  btUpgrade->interactable = !complete;
}

void UpgradeInterface::OnButtonUpgrade() {
  // Checked here as well as on the button, since this method is public and the level must not pass
  // the last row.
  if (SavedLevel() >= kMaxLevel) return;
  const int price = TermsOf(_type, SavedLevel() + 1).price;
  // Nothing has changed up to this point, so a refused payment leaves the level, the quests and
  // the counters as they were.
  if (!Player().PayCoins(price)) {
    return UIPanelDialog::Offer("获取更多金币吧", UIPanelDialog::TypePromotion::Coin);
  }
  ++SavedLevel();
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Upgarde_Prop);
  ++Player().ActionPlay;
  LoadPower();
}

void HudUpgrade::LoadSkill() {
  for (UpgradeInterface* cell : _listSkill) cell->LoadPower();
}

}  // namespace lumora
