// The dialog's sale of a character's missing shards.
#include "core/resources/res_manager.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "meta/rewards/open_box.h"

namespace lumora {
namespace {

const design::CharacterShardRow& ShardRow(int character) {
  return GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[character];
}

}  // namespace

void UIPanelDialog::PrepareShards() {
  At("ShardCharacter")->SetActive(true);
  // The character has to be set before RefreshShards, which takes both the unit price and the
  // missing number from it.
  charIndex = config.charIndex.value_or(0);
  _numShard = 1;
  RefreshShards();
  SetText("ShardCharacter/btBuy/strPrice", std::to_string(ShardRow(charIndex).coin_per_shard));
  At<Image>("ShardCharacter/shard/mainShard/char_img")->sprite = ResManager::LoadSprite(
      ResManager::AtlasType::CHARACTER_SHOP, ConfigUtil::GetNameAvatar(charIndex, 0));
}

// With 30 needed and 12 held this is 18. With 35 held it is 0, not -5, which keeps the price for
// all from going negative.
int UIPanelDialog::MissingShards() const {
  return std::max(
      0, ShardRow(charIndex).shard - Player().listCharacterShop.at(charIndex).currentShard);
}

void UIPanelDialog::RefreshShards() {
  const int price = ShardRow(charIndex).coin_per_shard;
  SetText("ShardCharacter/NumberBG/numberToBuy", FormatNumber(_numShard, "n0"));
  SetText("ShardCharacter/btBuy/strPrice", FormatNumber(price * _numShard, "n0"));
  SetText("ShardCharacter/btBuyAll/strPrice", FormatNumber(price * MissingShards(), "n0"));
}

void UIPanelDialog::OnClickBtnMinus() {
  _numShard = std::max(_numShard - 1, 1);
  RefreshShards();
}

void UIPanelDialog::OnClickBtnAdd() {
  // The choice stops at the missing number, so the arrow cannot run up a surplus.
  if (_numShard < MissingShards()) ++_numShard;
  RefreshShards();
}

// Charges for _numShard, so callers set that first. When it answers false the dialog already shows
// the coin offer and `config` belongs to it, so callers must return without closing or confirming.
bool UIPanelDialog::PayForShards() {
  const int price = ShardRow(charIndex).coin_per_shard * _numShard;
  SaveGame::CharacterShop& character = Player().listCharacterShop.at(charIndex);
  if (!Player().PayCoins(price)) {
    ShowShortage(TypePromotion::Coin);
    return false;
  }
  character.currentShard += _numShard;
  return true;
}

void UIPanelDialog::OnClickBuyShard() {
  if (!PayForShards()) return;
  _numShard = 1;
  RefreshShards();
  Confirm();
}

void UIPanelDialog::OnClickBuyAllShard() {
  // PayForShards reads the number from this field, so it is set to all that are missing before
  // paying.
  _numShard = MissingShards();
  RefreshShards();
  if (!PayForShards()) return;
  // The character and confirm are copied because granting the reward may open the dialog again and
  // overwrite both fields. The character is unlocked before confirm runs, so confirm can count on
  // it.
  CloseThen([character = charIndex, confirm = config.confirm] {
    OpenBox::GetReward(
        {.type = TypeReward::_UnlockChar, .charIndex = character, .getWay = "购买所有人物碎片"});
    if (confirm) confirm();
  });
}

}  // namespace lumora
