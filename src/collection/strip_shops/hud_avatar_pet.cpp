/*
 * Builds the pet shop's portraits from the pet sheet and the player's record, and keeps their
 * marks and grey tint up to date. InitListAvatar has to run first, since the other methods walk
 * the cells it makes. A cell is matched to its pet by `_index`, while `_currentIndex` holds a
 * position in the strip.
 */
#include "collection/strip_shops/hud_avatar_pet.h"

#include "collection/hud_pet_shop.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

using PetState = SaveGame::Pets::enumPetState;

constexpr int kAlwaysListed = 0;  // A `type` of the pet sheet.

PetState StateOf(int pet) { return Player()._listPet.at(pet)._state; }
bool IsOwned(int pet) { return StateOf(pet) != PetState::notBough; }

}  // namespace

LUMORA_COMPONENT(HudAvatarPet);

void HudAvatarPet::Describe(Fields& f) {
  AvatarStrip::Describe(f);
  f("_rectAvailable", _rectAvailable)("_rectNotAvailable", _rectNotAvailable);
}

void HudAvatarPet::InitListAvatar() {
  for (int pet = 0; pet < std::ssize(Player()._listPet); ++pet) {
    const design::PetRow& row = GameDesign::Instance()._FileLumora_Pets._SheetPets[pet];
    // Pets of other types appear only when owned. If pet 1 of three is left out, position 1 holds
    // pet 2, so positions and pet numbers must not be mixed.
    if (row.type != kAlwaysListed && !IsOwned(pet)) continue;
    countAvailable += IsOwned(pet);
    AvatarInterface& cell = AddCell(pet, row.name, *_rectNotAvailable);
    cell._img->sprite = HudPetShop::Instance->SetSpriteAvatar(pet, 0);
    if (cell.fillShardImg) cell.fillShardImg->object()->SetActive(false);
    cell.ShowChosen(StateOf(pet) == PetState::chossing);
  }
  _rectAvailable->object()->SetActive(false);
}

void HudAvatarPet::ReloadListAVavatar() {
  for (AvatarInterface* cell : _listAvatar) {
    cell->fillShardImg->object()->SetActive(false);
    cell->readyImg->object()->SetActive(false);
    cell->ShowChosen(StateOf(cell->_index) == PetState::chossing);
    // One owned pet is enough to show the heading, which InitListAvatar left hidden.
    if (IsOwned(cell->_index)) _rectAvailable->object()->SetActive(true);
  }
}

void HudAvatarPet::ChangeAvatarCharacterChoosing(int indexPet, bool first) {
  for (AvatarInterface* cell : _listAvatar) {
    if (cell->_index == indexPet) {
      cell->_img->sprite = HudPetShop::Instance->SetSpriteAvatar(indexPet, 0);
      if (object()->activeInHierarchy()) StartRoutine(MoveToCenter(indexPet, first));
    }
    // The mark follows the pet passed in, not the saved state, so it can stand on a pet that is
    // not owned.
    cell->ShowChosen(cell->_index == indexPet);
    cell->_img->grey = !IsOwned(cell->_index);
  }
}

void HudAvatarPet::OnClickAvatar() {
  log::Info("pet strip tapped");
  // An empty strip has no nearest cell; the earlier position then stays.
  _currentIndex = PointedAt().value_or(_currentIndex);
}

Routine HudAvatarPet::MoveToCenter(int /*index*/, bool /*isFirst*/) { co_await NextFrame(); }

}  // namespace lumora
