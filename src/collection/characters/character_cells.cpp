/*
 * Supplies the pictures and the ownership tests for characters, their skins and their effects. The
 * names of the pictures come from the design sheets and the ownership from the player's record;
 * the Show functions join the two and grey out what is not owned. The cells draw themselves
 * through these functions on construction and can be refreshed later.
 */
#include "collection/characters/character_cells.h"

#include "core/resources/res_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr std::string_view kEffectCell = "Prefabs/UIWindow/CharacterShop/EffectItem";
constexpr float kLockedEffectAlpha = 50 / 255.f;

// Skin 0 is the character's own icon, 1 is skin1, and any other number reads skin2. The reference
// points into the design data, not to a copy.
const std::string& PortraitName(int character, int skin) {
  const auto& row = GameDesign::Instance()._FileLumora_Character._SheetCharcter_Sprite[character];
  return skin == 0 ? row.icon : skin == 1 ? row.skin1 : row.skin2;
}

struct EffectNames {
  std::string pic, nametxt;
};

// The two sheets are separate, so the needed columns are copied into one common type.
EffectNames NamesOf(EffectType type, int index) {
  const auto& file = GameDesign::Instance()._Fileeffect;
  const auto names = [](const auto& row) { return EffectNames{row.pic, row.nametxt}; };
  return type == EffectType::Effect ? names(file._Sheeteffect[index])
                                    : names(file._Sheettrack[index]);
}

}  // namespace

// A "0" in the sheet marks a skin that does not exist.
bool HasSkin(int character, int skin) { return PortraitName(character, skin) != "0"; }

bool IsSkinOwned(int character, int skin) {
  const auto& skins = Player().listCharacterShop.at(character).ListSkin;
  // The saved list may be shorter than the number asked for; such a skin counts as not owned, and
  // the length must be tested before the element.
  return skin < std::ssize(skins) &&
         skins[skin].state != SaveGame::SkinCharacter::enumSkinState::isLock;
}

bool IsEffectUnlocked(EffectType type, int index) {
  const auto& list = type == EffectType::Effect ? Player().characterEffectUnlockList
                                                : Player().characterTraceUnlockList;
  // The test for -1 comes first, because at would throw for it.
  return index == -1 || list.at(index) == SaveGame::StateCharacterEffectUnlock::Unlock;
}

void ShowPortrait(Image& image, int character, int skin) {
  image.sprite =
      ResManager::LoadSprite(ResManager::AtlasType::CHARACTER_SHOP, PortraitName(character, skin));
  // For skin 0 the character's ownership decides, not the state of a skin.
  image.grey = skin == 0 ? !Player().listCharacterShop.at(character).IsOwned()
                         : !IsSkinOwned(character, skin);
}

void ShowEffectIcon(Image& image, EffectType type, int index) {
  // Wearing none has no row in the sheets, so its picture is named here.
  image.sprite = ResManager::LoadSprite(ResManager::AtlasType::CHARACTER_EFFECT,
                                        index == -1 ? "NewNone" : NamesOf(type, index).pic);
  image.grey = !IsEffectUnlocked(type, index);
  // Set in both cases, so an image that showed a locked effect becomes opaque again.
  image.color.a = image.grey ? kLockedEffectAlpha : 1;
}

CharacterItem::CharacterItem(Ref<Object> parent, int index, Callback btnCallBack)
    : ListCell(kPortrait, parent, index, std::move(btnCallBack)) {
  RefreshIcon();
}

EffectItem::EffectItem(Ref<Object> parent, int index, EffectType effectType, Callback btnCallBack)
    : ListCell(kEffectCell, parent, index, std::move(btnCallBack)), effectType(effectType) {
  RefreshIcon();
  // The name is read without a case for -1, so this cell needs an index that has a row.
  root->At<Text>("Name")->text = NamesOf(effectType, index).nametxt;
}

}  // namespace lumora
