/*
 * Shows one pet on a card and swaps cards when another portrait is picked. Two cards take turns:
 * DestoryOldChar sends the visible one away while AddCharacter fills the hidden one and brings it
 * in. During a swap _isChangeAvatar makes the strip ignore clicks, and _isPlayEffect does the same
 * for the button. _currentIndex is a position in the strip, so it goes through GetIndexPetByShop
 * before it can serve as a pet's index. InitIn has to run before any click, as it makes the cells
 * and the second card.
 */
#include "collection/hud_pet_shop.h"

#include "collection/hud_character_3d_model.h"
#include "collection/strip_shops/hud_avatar_pet.h"
#include "collection/strip_shops/pet_interface.h"
#include "core/resources/sprite_pool.h"
#include "data/save/player_record.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

using PetState = SaveGame::Pets::enumPetState;

constexpr float kCardLeaveSeconds = 0.5f;
// Shorter than the leaving time, so the two cards overlap: the new one sets off 0.1 seconds into
// the old one's 0.5.
constexpr float kEntryDelay = 0.1f;
constexpr float kPlayInDistance = 200, kPlayOutDistance = 300;

float Heading(HudPetShop::DirecMove direc) {
  return direc == HudPetShop::DirecMove::Left_To_Right ? -1 : 1;
}

}  // namespace

LUMORA_COMPONENT(HudPetShop);

// The portrait's name comes from the pet configuration on the preview stage, so
// HudCharacter3dModel::_this must be set by now.
Asset<Sprite> HudPetShop::SetSpriteAvatar(int indexPet, const Asset<SpriteAtlas>& list) {
  return SpritePool::Instance().GetSprite(list, HudCharacter3dModel::_this->GetPetAvatar(indexPet));
}

void HudPetShop::Describe(Fields& f) {
  f("_avatarPanel", _avatarPanel)("_stripButton", _stripButton)("_item", _item);
  f("_buyPet", _buyPet)("_strPrice", _strPrice)("listSprite", listSprite);
  f("_skillCoin", _skillCoin)("_skillStar", _skillStar)("_skillLure", _skillLure);
}

void HudPetShop::Awake() {
  Instance = this;
  _stripButton->onClick.Add(this, &HudPetShop::OnClickAvatar);
  _buyPet->onClick.Add(this, &HudPetShop::OnClickButtonBuy);
}

void HudPetShop::OnDisable() {
  // A shop that was never opened leaves the stage alone, as another screen may be using it. The
  // stage itself may already be gone.
  if (isInited && HudCharacter3dModel::_this)
    HudCharacter3dModel::_this->object()->SetActive(false);
}

void HudPetShop::InitIn() {
  HudCharacter3dModel::_this->object()->SetActive(true);
  const bool first = !std::exchange(isInited, true);
  if (first) {
    LoadSpriteBG();
    InitShop();
  }
  // A change that was cut short may hold both cards, and the next needs one.
  if (std::exchange(_isChangeAvatar, false)) {
    // The flag has just been cleared as well; were it still set, InitNewPet below would return
    // without doing anything.
    StopAllRoutines();
    for (PetInterface* card : _listPet) card->LeaveAtOnce();
  }

  _currentIndex = GetIndexPetByDes(SaveGame::_this->GetIndexPetChoosing());
  const int pet = GetIndexPetByShop();
  if (pet == -1) return;
  // The first opening fills the card in place, with nothing to swap out. Later ones go through the
  // card change.
  first ? _item->LoadInfo(pet, 0, true) : InitNewPet(pet);
  ChangePet(pet, true);
}

void HudPetShop::LoadSpriteBG() {
  for (int pet = 0; pet < std::ssize(Player()._listPet); ++pet) {
    _listSpritePetAvatar.push_back({{SetSpriteAvatar(pet, listSprite)}});
  }
}

void HudPetShop::InitShop() {
  _avatarPanel->InitListAvatar();
  _listPet = {_item, Instantiate(_item, object())};
  // The copy starts inactive because a card change needs one card on show and one free.
  _listPet.back()->ShowModel(false);
  _listPet.back()->object()->SetActive(false);
  _item->ShowModel(true);
  _item->object()->SetAsLastSibling();
}

void HudPetShop::OnClickAvatar() {
  const std::optional<int> position = _avatarPanel->PointedAt();
  if (_isChangeAvatar || !position || *position == _currentIndex) return;
  // The exchange hands over the old position and stores the new one, which GetIndexPetByShop() on
  // the next line then reads.
  _avatarPanel->ChangeSelect(std::exchange(_currentIndex, *position), *position);
  InitNewPet(GetIndexPetByShop());
}

void HudPetShop::OnClickButtonBuy() {
  log::Info("pet shop: summon or call back");
  const int pet = GetIndexPetByShop();
  if (_isPlayEffect || pet == -1) return;
  const PetState state = Player()._listPet.at(pet)._state;
  if (state == PetState::notBough) return;
  // Pressing the button for the pet already equipped stores -1, which means none. The card is
  // reloaded last, so that it shows the new state.
  SaveGame::_this->SetPetChoosing(state == PetState::chossing ? -1 : pet);
  MainCharacter::_this->InitPet();
  ReLoadPet(pet, 0);
}

void HudPetShop::ReLoadPet(int index, int slot) {
  if (const auto card = FindCard(_listPet, true)) card->LoadInfo(index, slot, false);
}

void HudPetShop::ChangePet(int indexPet, bool isFirst) {
  _avatarPanel->ChangeAvatarCharacterChoosing(indexPet, isFirst);
}

void HudPetShop::InitNewPet(int index) {
  // Tests and sets the flag in one step: a request that comes during a change is dropped, not
  // queued.
  if (std::exchange(_isChangeAvatar, true)) return;
  // The two routines run side by side, not one after the other.
  StartRoutine(DestoryOldChar());
  StartRoutine(AddCharacter(index));
}

Routine HudPetShop::DestoryOldChar() {
  const Ref<PetInterface> card = FindCard(_listPet, true);
  if (!card) co_return;
  _isPlayEffect = true;
  card->ShowModel(false);
  card->Leave(kCardLeaveSeconds);
  co_await RealSeconds(kCardLeaveSeconds);
  card->object()->SetActive(false);
  _isPlayEffect = false;
}

Routine HudPetShop::AddCharacter(int index) {
  _isPlayEffect = true;
  co_await RealSeconds(kEntryDelay);
  // The old card is still active at this moment, so only the other one can be found. An entry
  // delay longer than the leaving time would break this.
  const Ref<PetInterface> card = FindCard(_listPet, false);
  if (!card) co_return;
  const Tween entry = card->Enter();
  ChangePet(index, false);
  card->LoadInfo(index, 0, true);
  // The model stays hidden while the card is moving and appears once the entry has ended.
  card->ShowModel(false);
  co_await entry;
  card->ShowModel(true);
  _isPlayEffect = _isChangeAvatar = false;
}

Asset<Sprite> HudPetShop::SetSpriteAvatar(int indexChar, int indexSkin) const {
  // Both lookups are checked. Each pet has a single look, so the only valid indexSkin is 0.
  return _listSpritePetAvatar.at(indexChar)._sprite.at(indexSkin);
}

int HudPetShop::GetIndexPetByShop(int indexShop) const { return _avatarPanel->IndexAt(indexShop); }

int HudPetShop::GetIndexPetByDes(int indexDes) const {
  return std::max(_avatarPanel->PositionOf(indexDes), 0);
}

// The two cards get opposite signs: for Left_To_Right, Heading is -1, so PlayIn passes 200 and
// PlayOut passes -300.
Routine HudPetShop::PlayIn(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc) {
  return SlidingCard::PlayIn(rect, canvas, -Heading(direc) * kPlayInDistance);
}

Routine HudPetShop::PlayOut(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc) {
  return SlidingCard::PlayOut(rect, canvas, Heading(direc) * kPlayOutDistance);
}

}  // namespace lumora
