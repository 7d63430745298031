/*
 * Runs the dancer screen: it ties the strip of portraits to the card, the 3D model and the relic
 * preview, and carries out purchases. InitIn is the entry; its first call loads the sprites and
 * builds the cards, later ones swap to the character in play. A tap on the strip changes
 * `_currentIndex`, from which the character is looked up, and then starts a swap. `_skinChoose`
 * and `_price` must describe the skin on the card, because the buy button acts on them. Two flags,
 * `_isPlayEffect` and `_isChangeAvatar`, hold back input while a swap is under way.
 */
#include "collection/strip_shops/hud_dancer.h"

#include "collection/characters/skin_sale.h"
#include "collection/hud_avatar_character.h"
#include "collection/hud_character_3d_model.h"
#include "collection/relics/relic_hud_object.h"
#include "collection/strip_shops/character_shop_interface.h"
#include "core/resources/sprite_pool.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite.h"
#include "services/analytics/report_manager.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

using SkinState = SaveGame::SkinCharacter::enumSkinState;

SaveGame::CharacterShop& CharacterRecord(int index) { return Player().listCharacterShop.at(index); }

// Character 3 in skin 1 is reported as "3-1".
void ReportGained(int character, int skin, std::string_view method) {
  ReportManager::Instance().GetRole(Format("{0}-{1}", character, skin), method);
}

}  // namespace

LUMORA_COMPONENT(HudDancer);

void HudDancer::Describe(Fields& f) {
  f("_avatarPanel", _avatarPanel)("_stripButton", _stripButton)("_dragDetect", _dragDetect);
  f("_item", _item)("_loading", _loading)("_modelChar", _modelChar)("_modelRelic", _modelRelic);
  f("_iconStar", _iconStar)("_iconCoin", _iconCoin);
  f("listSprite", listSprite)("characterBGSprites", characterBGSprites);
}

void HudDancer::Awake() {
  Instance = this;
  _stripButton->onClick.Add(this, &HudDancer::OnClickAvatar);
}

void HudDancer::OnDisable() {
  // Before InitIn has run, the screen has not turned on the shared models, so it leaves them
  // alone.
  if (!isInited) return;
  if (HudCharacter3dModel::_this) HudCharacter3dModel::_this->object()->SetActive(false);
  if (RelicHudObject::_this) RelicHudObject::_this->SetOffAllTexture();
}

// Keeps the relic preview last among its siblings. The check comes first so that the hierarchy is
// touched only when something has moved behind it.
void HudDancer::LateUpdate() {
  const Ref<Object> relic = _modelRelic->object();
  if (relic->siblingIndex() != relic->parent()->childCount() - 1) relic->SetAsLastSibling();
}

void HudDancer::InitIn() {
  // A swap cut short when the screen was left could still hold this flag, and
  // InitNewCharWithTagChange would then return without doing anything.
  _isChangeAvatar = false;
  Player().SetNotifyDancer(false);
  HudCharacter3dModel::_this->object()->SetActive(true);
  const bool first = !std::exchange(isInited, true);
  if (first) {
    LoadSpriteBG();
    InitShop();
  }
  _avatarPanel->SortListAvatar();
  _avatarPanel->ReloadListAvatar();
  const int playing = SaveGame::_this->GetCharacterPlaying();
  // Looked up only after the sort, since it is a position in the strip and not a character. It is
  // -1 when the character in play has no cell.
  _currentIndex = GetIndexCharByDes(playing);
  // On the first call InitShop has already filled the card, so there is nothing to swap.
  if (first || _currentIndex == -1) return;
  InitNewCharWithTagChange(playing);
  ChangeCharacterAndSkin(playing, CharacterRecord(playing).indexSkin, true);
}

// Has to run before InitShop, because filling a card asks SetSpriteAvatar for portraits. It must
// run only once: portraits are appended in the order of characters and skins, and their place in
// the list is their key. Backgrounds are stored under their sprite's name, which LoadCharacterBG
// looks up by model name.
void HudDancer::LoadSpriteBG() {
  for (const Asset<Sprite>& sprite : characterBGSprites)
    _dictCharacterBGSprites[sprite->name] = sprite;
  for (int index = 0; index < std::ssize(Player().listCharacterShop); ++index) {
    ListSprite& portraits = _listSpriteCharAvatar.emplace_back();
    for (int skin = 0; skin < std::ssize(CharacterRecord(index).ListSkin); ++skin) {
      portraits._sprite.push_back(GetSpriteAvatar(ConfigUtil::GetNameAvatar(index, skin)));
    }
  }
}

void HudDancer::InitShop() {
  _avatarPanel->InitListAvatarNew();
  const int playing = SaveGame::_this->GetCharacterPlaying();
  _modelChar->object()->SetActive(true);
  _loading->object()->SetActive(false);
  SetStatusRelicModel(SaveGame::_this->RelicIsActive(playing));

  // Two cards take turns: one is shown while the other waits inactive. FindCard tells them apart
  // by that, so the copy has to start inactive.
  _listCharacter = {_item, Instantiate(_item, object())};
  _listCharacter.back()->object()->SetActive(false);
  _item->object()->SetAsLastSibling();
  _item->LoadInfo(playing, CharacterRecord(playing).indexSkin, true);
  ChangeCharacterAndSkin(playing, CharacterRecord(playing).indexSkin, true);
  _modelRelic->object()->SetAsLastSibling();
}

void HudDancer::ChangeCharacterAndSkin(int indexChar, int skin, bool isFirst) {
  _avatarPanel->ChangeAvatarCharacterChoosing(indexChar, 0, isFirst);
  _skinChoose = skin;
}

void HudDancer::OnClickAvatar() {
  if (_dragDetect->_isDrag || _isChangeAvatar) return;
  const std::optional<int> position = _avatarPanel->PointedAt();
  if (!position || *position == _currentIndex) return;
  // The exchange passes on the old position and stores the new one in the same step.
  // GetIndexCharByShop below then already answers with the tapped character.
  _avatarPanel->ChangeSelectIndex(std::exchange(_currentIndex, *position), *position);
  InitNewChar(GetIndexCharByShop());
}

void HudDancer::OnClickButtonSkin(int skin) {
  const int character = GetIndexCharByShop();
  if (_isPlayEffect || _isChangeAvatar || character == -1) return;
  ChangeCharacterAndSkin(character, skin, false);
  if (const auto card = FindCard(_listCharacter, true)) card->LoadInfo(character, skin, true);
}

// Goes on only with a locked skin. Skins above 0 are paid for in stars; skin 0 unlocks the
// character itself. With 30 of 50 shards the player is offered more; with 50 the character is
// unlocked at once.
void HudDancer::OnClickButtonBuy() {
  log::Info("dancer shop: buy");
  const int character = GetIndexCharByShop();
  if (_isPlayEffect || _isChangeAvatar || character == -1) return;
  if (CharacterRecord(character).ListSkin.at(_skinChoose).state != SkinState::isLock) return;
  if (_skinChoose > 0) return OfferSkin(character, _skinChoose);
  const auto& shards = GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard;
  if (CharacterRecord(character).currentShard < shards[character].shard)
    return OfferShards(character);
  UnlockCharacterNow();
}

// A skin needs its character first. At a price of 500, 499 stars lead to the star offer and 500 to
// the purchase dialog.
void HudDancer::OfferSkin(int character, int skin) {
  if (!CharacterRecord(character).IsOwned()) return;
  if (Player()._star() < _price) {
    return UIPanelDialog::Offer("获取更多星星吧", UIPanelDialog::TypePromotion::Star);
  }
  const std::string name = LocalizedResourcesManager::Instance().GetCharacterName(character);
  UIPanelDialog::Open({
      .title = Format(LocalizedResourcesManager::Instance().GetText(UI_TextKey::POPUP_UNLOCK_NAME),
                      name),
      .body = Format(LocalizedResourcesManager::Instance().GetText(UI_TextKey::POPUP_UNLOCK_TXT),
                     name, FormatNumber(_price, "n0")),
      .confirm =
          [screen = Ref(this), character, skin] {
            // The dialog may outlast the screen, hence the check. Character and skin were copied
            // when it opened, so the purchase is for what its text named.
            if (screen) screen->BuySkin(character, skin);
          },
      .isActiveBtnNo = true,
  });
}

void HudDancer::BuySkin(int character, int skin) {
  // A failed purchase ends here, before anything is put on, reported or redrawn.
  if (!TryBuySkin(character, skin)) return;
  // No other control of this screen puts a skin on.
  SaveGame::_this->SetCharacterChoosing(character, skin);
  ReportGained(character, skin, "Shop");
  if (const auto card = FindCard(_listCharacter, true)) card->LoadSkinInfo(character, skin);
}

void HudDancer::OfferShards(int character) {
  // Unlike the skin purchase, this reads the character and skin when the dialog confirms, so the
  // card on show is redrawn for the current choice. The model stays as it is.
  const auto redraw = [screen = Ref(this)] {
    if (!screen) return;
    if (const auto card = FindCard(screen->_listCharacter, true)) {
      card->LoadInfo(screen->GetIndexCharByShop(), screen->_skinChoose, false);
    }
  };
  UIPanelDialog::Open(
      {.title = "购买碎片：" + LocalizedResourcesManager::Instance().GetCharacterName(character),
       .typeDialog = UIPanelDialog::TypeDialog::ShardCharacter,
       .charIndex = character,
       .confirm = redraw});
}

// Does not check the shards itself; OnClickButtonBuy does so before calling. The record is changed
// before the reload, which reads it to draw the card.
void HudDancer::UnlockCharacterNow() {
  const int character = GetIndexCharByShop();
  if (character == -1) return;
  SaveGame::_this->SetUnlockCharacter(character, _skinChoose);
  ReportGained(character, _skinChoose, "Enough Shard");
  ReLoadCharacter(character, _skinChoose);
  ++Player().ActionPlay;
}

// `slot` is a skin. The card is redrawn without reloading the model, and the relic preview is then
// shown or hidden to match the record.
void HudDancer::ReLoadCharacter(int index, int slot) {
  if (index == -1) return;
  Player()._newCharIndex = index;
  const auto card = FindCard(_listCharacter, true);
  if (!card) return;
  card->LoadInfo(index, slot, false);
  ChangeCharacterAndSkin(index, slot, false);
  ShowRelicOf(index);
}

void HudDancer::OnClickButtonDancer() {
  log::Info("dancer shop: dancers");
  RelicHudObject::_this->SetOffAllTexture();
}

void HudDancer::OnClickButtonCollect() { log::Info("dancer shop: collection"); }

void HudDancer::SetStatusRelicModel(bool status) {
  if (_modelRelic) _modelRelic->object()->SetActive(status);
}

// Only reads the table that LoadSpriteBG filled; an unknown character or skin throws.
Asset<Sprite> HudDancer::SetSpriteAvatar(int indexChar, int indexSkin) const {
  return _listSpriteCharAvatar.at(indexChar)._sprite.at(indexSkin);
}

Asset<Sprite> HudDancer::GetSpriteAvatar(std::string_view name) const {
  return SpritePool::Instance().GetSprite(listSprite, name);
}

Asset<Sprite> HudDancer::LoadCharacterBG(int indexChar, int skin) const {
  const auto found = _dictCharacterBGSprites.find(ConfigUtil::GetNameModel(indexChar, skin));
  return found == _dictCharacterBGSprites.end() ? nullptr : found->second;
}

int HudDancer::GetIndexCharByShop(int indexShop) const { return _avatarPanel->IndexAt(indexShop); }

int HudDancer::GetIndexCharByDes(int indexDes) const { return _avatarPanel->PositionOf(indexDes); }

}  // namespace lumora
