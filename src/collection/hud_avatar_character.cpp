/*
 * Builds the strip of character portraits and keeps its order, marks and progress bars in step
 * with the player's record. InitListAvatarNew makes the cells, SortListAvatar orders the list of
 * cells in memory, and ReloadListAvatar carries that order over to the scene, so a sort shows only
 * after a reload. Progress is worked out from the record's shards and the shard sheet by static
 * helpers that need no strip.
 */
#include "collection/hud_avatar_character.h"

#include <algorithm>

#include "collection/strip_shops/hud_dancer.h"
#include "core/resources/sprite_pool.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

constexpr int kListedOnceOwned = 4;  // A `type` of the character sheet.
constexpr float kCenteringSeconds = 1.5f;

const auto& Design() { return GameDesign::Instance()._FileLumora_Character; }
SaveGame::CharacterShop& Record(int index) { return Player().listCharacterShop.at(index); }
int ShardsNeeded(int index) { return Design()._SheetCharacter_shard[index].shard; }

void ShowProgress(AvatarInterface& cell) {
  const SaveGame::CharacterShop& character = Record(cell._index);
  // Ownership is tested first because isReadyToUnlock writes to the record: the shards of an owned
  // character are left alone here.
  const bool ready = !character.IsOwned() && HudAvatarCharacter::isReadyToUnlock(cell._index);
  cell.ShowChosen(character.state == SaveGame::CharacterShop::enumCharacterShopState::chossing);
  cell.readyImg->object()->SetActive(ready);
  cell.fillShardImg->object()->SetActive(!character.IsOwned() && !ready);
  // For an unowned character any surplus has been cut above, so the fill cannot pass 1: 30 shards
  // of 40 give 0.75.
  cell.fillShardImg->fillAmount = HudAvatarCharacter::getProcessFloat(cell._index);
}

}  // namespace

LUMORA_COMPONENT(HudAvatarCharacter);

Asset<Sprite> HudAvatarCharacter::SetSpriteAvatar(int indexChar, int indexSkin,
                                                  const Asset<SpriteAtlas>& atlas) {
  return SpritePool::Instance().GetSprite(atlas, ConfigUtil::GetNameAvatar(indexChar, indexSkin));
}

void HudAvatarCharacter::Describe(Fields& f) {
  AvatarStrip::Describe(f);
  f("_rectNotAvaille", _rectNotAvaille);
}

void HudAvatarCharacter::SortChar() {
  // Two passes keep the sheet's order within each group: if 1 and 3 of the characters 0 to 3 are
  // owned, the result is 1, 3, 0, 2.
  for (const bool owned : {true, false}) {
    for (int i = 0; i < std::ssize(Player().listCharacterShop); ++i) {
      if (Record(i).IsOwned() == owned) _sortList.push_back(i);
    }
  }
}

void HudAvatarCharacter::InitListAvatarNew() {
  SortChar();
  for (const int index : _sortList) {
    // The character stays in _sortList but gets no cell, so positions in _sortList and cells in
    // the strip need not match.
    if (Design()._SheetCharacter[index].type == kListedOnceOwned && !Record(index).IsOwned())
      continue;
    AvatarInterface& cell = AddCell(
        index, LocalizedResourcesManager::Instance().GetCharacterName(index), *_rectNotAvaille);
    cell._img->sprite = HudDancer::Instance->SetSpriteAvatar(index, Record(index).indexSkin);
    ShowProgress(cell);
  }
}

void HudAvatarCharacter::SortListAvatar() {
  // The tuple compares state first, then progress, then the negated index. Characters 2 and 5 with
  // equal state and progress sort as 5, 2, which the reversed drawing turns back into 2, 5.
  std::ranges::sort(_listAvatar, {}, [](const AvatarInterface* cell) {
    // Among equals, the reversed list is in the order of the sheet.
    return std::tuple(Record(cell->_index).state, getProcessFloat(cell->_index), -cell->_index);
  });
}

void HudAvatarCharacter::ReloadListAvatar() {
  for (AvatarInterface* cell : _listAvatar) {
    // Each cell in turn goes to the front and pushes the earlier ones back, so a list A, B, C ends
    // up as C, B, A.
    cell->object()->SetSiblingIndex(0);
    ShowProgress(*cell);
    cell->newImg->object()->SetActive(Record(cell->_index).IsOwned() &&
                                      cell->_index == Player()._newCharIndex);
  }
}

void HudAvatarCharacter::ChangeAvatarCharacterChoosing(int indexChar, int skin, bool /*first*/) {
  for (AvatarInterface* cell : _listAvatar) {
    if (cell->_index == indexChar) {
      cell->_img->sprite = HudDancer::Instance->SetSpriteAvatar(indexChar, skin);
    }
    // Done for every cell, not just the chosen one, so a character unlocked since the last call
    // loses its grey here.
    cell->_img->grey = !Record(cell->_index).IsOwned();
  }
}

bool HudAvatarCharacter::isReadyToUnlock(int index) {
  if (Record(index).currentShard < ShardsNeeded(index)) return false;
  // With 40 needed, a record of 55 becomes 40, while one of 39 has already returned false
  // unchanged.
  Record(index).currentShard = ShardsNeeded(index);
  return true;
}

float HudAvatarCharacter::getProcessFloat(int index) {
  // The conversion comes before the division, which would otherwise drop the fraction. A need of 0
  // divides by 1 instead.
  return float(Record(index).currentShard) / std::max(ShardsNeeded(index), 1);
}

std::string HudAvatarCharacter::getProcessStr(int index) {
  return Format("{0}/{1}", Record(index).currentShard, ShardsNeeded(index));
}

Routine HudAvatarCharacter::MoveToCenter(int /*index*/, bool /*isFirst*/) {
  co_await Seconds(kCenteringSeconds);
}

float HudAvatarCharacter::GetWorldCornersX(const UiRect& rect) {
  return rect.object()->TransformPoint(Vec3(rect.rect().min, 0)).x;
}

}  // namespace lumora
