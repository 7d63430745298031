/*
 * Fills the card that shows one character in one skin, and keeps it in step with the player's
 * record. LoadInfo sets the name, the relic and, on request, the 3D model, then hands over to
 * LoadSkinInfo, which picks between the unlock hint, the locked view and the owned view. After
 * that Update runs on its own each frame and corrects the button, the chosen mark and the relic.
 * Clicks go to HudDancer, which in turn calls LoadInfo or LoadSkinInfo again. The two classes also
 * share the price: the card writes it when it shows a locked skin, and the screen reads it when
 * the player buys.
 */
#include "collection/strip_shops/character_shop_interface.h"

#include <algorithm>

#include "collection/characters/skin_sale.h"
#include "collection/hud_character_3d_model.h"
#include "collection/relics/hud_reli_camera.h"
#include "collection/relics/relic_hud_object.h"
#include "collection/strip_shops/hud_dancer.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;

// Compared letter for letter with the names in the character sheet, not with the localized ones. A
// name changed in the sheet but not here turns that character into an ordinary one that is sold
// for shards.
constexpr std::string_view kNotForSale[] = {"疯狂小丑", "影子铃木", "空明大师", "圣诞姑娘",
                                            "雪花之子", "白雪女巫", "曹诺匹",   "冰雪之王",
                                            "花之女皇", "闪电之女"};
constexpr float kOwnedFontSize = 40, kLockedFontSize = 32;
constexpr float kOtherSkinAlpha = 0.5f;
constexpr float kRarityAlpha = 0.2f;
const Color kShownSkinButton{0.7f, 0.7f, 0.7f, 0.4f}, kOtherSkinButton{0, 0, 0, 0.3f};

const auto& Design() { return GameDesign::Instance()._FileLumora_Character; }
const SaveGame::CharacterShop& Record(int index) { return Player().listCharacterShop.at(index); }

bool IsSpecial(int index) {
  return std::ranges::count(kNotForSale, Design()._SheetCharacter[index].name) > 0;
}

// With 50 shards needed and 30 held this gives 20. Zero or less means that the character can be
// unlocked.
int MissingShards(int index) {
  return Design()._SheetCharacter_shard[index].shard - Record(index).currentShard;
}

void SetShown(bool shown, std::initializer_list<const Component*> parts) {
  for (const Component* part : parts) part->object()->SetActive(shown);
}

}  // namespace

LUMORA_COMPONENT(CharacterShopInterface);

void CharacterShopInterface::Skin::Describe(Fields& f) {
  f("_btSkin", _btSkin)("_avatar", _avatar);
}

void CharacterShopInterface::Describe(Fields& f) {
  f("_listSkin", _listSkin)("_strName", _strName)("_btBuy", _btBuy)("_strInfoA", _strInfoA);
  f("_strPurchase", _strPurchase)("_strPrice", _strPrice)("_iconPrice", _iconPrice);
  f("_iconChoosing", _iconChoosing)("_strUnlock", _strUnlock)("_shardDescp", _shardDescp);
  f("GainPathInfo", GainPathInfo)("RelickInfoBG", RelickInfoBG)("_nameReli", _nameReli);
  f("_iconRelic", _iconRelic)("_lockRelic", _lockRelic)("_perRelic", _perRelic);
  f("_strRelicHeader", _strRelicHeader)("NameTitle", NameTitle)("_strQuest", _strQuest);
  f("ItemBlue", ItemBlue)("ItemBlack", ItemBlack)("ItemYellow", ItemYellow)("ItemGreen", ItemGreen);
}

// The screen is looked up at the click, not here, so the card may wake before HudDancer has set
// its Instance. Each handler keeps its own copy of the skin number.
void CharacterShopInterface::Awake() {
  _btBuy->onClick.Add(this, [] { HudDancer::Instance->OnClickButtonBuy(); });
  for (int skin = 0; skin < std::ssize(_listSkin); ++skin) {
    _listSkin[skin]._btSkin->onClick.Add(this,
                                         [skin] { HudDancer::Instance->OnClickButtonSkin(skin); });
  }
}

// The name has to be set first, because LoadSkinInfo puts the text of `_strName` into its unlock
// hint. Callers pass false for `loadModel` when the model is to stay as it is or is changed by
// them later. Setting `currentIndex` is also what lets Update start its work.
void CharacterShopInterface::LoadInfo(int indexChar, int skin, bool loadModel) {
  _strName->text = LocalizedResourcesManager::Instance().GetCharacterName(indexChar);
  currentIndex = indexChar;
  if (loadModel) HudCharacter3dModel::_this->InitModel(indexChar, skin);
  SetRelicInfo(indexChar);
  LoadSkinInfo(indexChar, skin);
}

void CharacterShopInterface::LoadSkinInfo(int index, int skin) {
  charID = index;
  skinID = skin;
  // Hidden for every case; only ShowLockedSkin brings it back, when shards are missing.
  SetShown(false, {_shardDescp});
  _strPrice->color = _iconPrice->color = Color();
  ShowSkinButtons();

  const SaveGame::CharacterShop& character = Record(index);
  // Skin 0 comes with the character, so it goes on to the locked view and its shards. A higher
  // skin of a character that is not owned gets only the hint, without a button.
  const bool needsCharacter = skin > 0 && !character.IsOwned();
  SetShown(needsCharacter, {_strUnlock});
  if (needsCharacter) {
    _strUnlock->text =
        Format(LocalizedResourcesManager::Instance().GetText(UI_TextKey::UI_DANCERS_NEED_UNLOCK),
               _strName->text);
    return ShowAction(false, false);
  }
  const bool chosen = character.state == CharacterState::chossing;
  // Goes by the character alone. If the chosen character is shown in a skin it does not wear,
  // Update swaps the mark for the button. This call must come before the two views below, since
  // ShowOwnedSkin may disable the button that it enables.
  ShowAction(!chosen, chosen);
  character.ListSkin.at(skin).state == SkinState::isLock ? ShowLockedSkin() : ShowOwnedSkin();
}

// The card has a fixed row of buttons, while characters differ in their number of skins. With
// three buttons and two skins, the third button stays visible but cannot be pressed and has no
// portrait.
void CharacterShopInterface::ShowSkinButtons() {
  for (int skin = 0; skin < std::ssize(_listSkin); ++skin) {
    const auto& [button, avatar] = _listSkin[skin];
    const bool exists = skin < std::ssize(Record(charID).ListSkin);
    const bool shown = skin == skinID;
    button->interactable = exists;
    button->image()->color = shown ? kShownSkinButton : kOtherSkinButton;
    SetShown(exists, {avatar});
    // SetSpriteAvatar throws for a skin that the character does not have.
    if (!exists) continue;
    avatar->sprite = HudDancer::Instance->SetSpriteAvatar(charID, skin);
    avatar->grey = !shown;
    avatar->color = Color(1, 1, 1, shown ? 1 : kOtherSkinAlpha);
  }
}

// An employed character keeps its button, but disabled and with a status text. Otherwise the text
// tells the worn skin from one that is merely owned.
void CharacterShopInterface::ShowOwnedSkin() {
  if (Record(charID).state == CharacterState::employed) {
    _btBuy->interactable = false;
    return ShowStatus("工作中", kOwnedFontSize);
  }
  const bool worn = Record(charID).ListSkin[skinID].state == SkinState::chossing;
  ShowStatus(LocalizedResourcesManager::Instance().GetText(
                 worn ? UI_TextKey::UI_DANCERS_BUTTON_PLAYING : UI_TextKey::UI_DANCERS_BUTTON_PLAY),
             kOwnedFontSize);
}

void CharacterShopInterface::ShowLockedSkin() {
  HudDancer& screen = *HudDancer::Instance;
  const std::optional<int> price = SkinPrice(charID, skinID);
  // Kept on the screen because HudDancer checks the player's stars against it and names it in the
  // purchase dialog. A skin without a price, got through shards, leaves 0.
  screen._price = price.value_or(0);
  _iconPrice->sprite = price ? screen._iconStar : screen._iconCoin;
  if (price) {
    _strPrice->text = FormatNumber(*price, "n0");
    SetShown(true, {_strPurchase, _iconPrice, _strPrice});
    SetShown(false, {_strInfoA});
  } else if (MissingShards(charID) < 1) {
    ShowStatus(LocalizedResourcesManager::Instance().GetText(
                   UI_TextKey::UI_DANCERS_BUTTON_UNLOCK_CHARACTER),
               kLockedFontSize);
  } else {
    ReloadCharShopInterface(charID);
    ShowStatus(
        LocalizedResourcesManager::Instance().GetText(UI_TextKey::UI_DANCERS_BUTTON_BUY_SHARD),
        kLockedFontSize);
  }
}

void CharacterShopInterface::ReloadCharShopInterface(int index) {
  SetShown(!IsSpecial(currentIndex), {_shardDescp});
  _shardDescp->text =
      Format(LocalizedResourcesManager::Instance().GetText(UI_TextKey::UI_DANCERS_COLLECT_MORE),
             MissingShards(index));
}

// The status text and the price share the button, so showing one hides the other.
void CharacterShopInterface::ShowStatus(std::string text, float fontSize) {
  SetShown(false, {_strPurchase, _iconPrice, _strPrice});
  SetShown(true, {_strInfoA});
  _strInfoA->text = std::move(text);
  _strInfoA->size = fontSize;
}

void CharacterShopInterface::ShowAction(bool button, bool chosenMark) {
  SetShown(button, {_btBuy});
  _btBuy->interactable = button;
  SetShown(chosenMark, {_iconChoosing});
}

// Characters and relics share one index. This runs in every frame through Update, so it must stay
// cheap and give the same result when repeated.
void CharacterShopInterface::SetRelicInfo(int indexChar) {
  if (indexChar == -1) return;
  const design::RelicRow& row = GameDesign::Instance()._FileLumora_Relic._SheetRelics[indexChar];
  RelicHudObject& previews = *RelicHudObject::_this;
  const RelicStruct& look = previews._listRelic().at(indexChar);
  RelickInfoBG->color = RarityTint(indexChar);
  // Replaces the tint's own alpha, so the colours set in the scene need only the right hue.
  RelickInfoBG->color.a = kRarityAlpha;
  _nameReli->sprite = look._name;
  _nameReli->SetNativeSize();
  NameTitle->text = Format(LocalizedResourcesManager::Instance().GetRelicQuest(indexChar),
                           FormatNumber(row.value, "n0"),
                           LocalizedResourcesManager::Instance().GetCharacterName(indexChar));
  _strQuest->text = Format("获得：" + LocalizedResourcesManager::Instance().GetRelicDesc(indexChar),
                           row.multiply_score);
  SetShown(true, {_strQuest});

  const bool active = SaveGame::_this->RelicIsActive(indexChar);
  const bool owned = Record(indexChar).IsOwned();
  // An active relic is shown by its preview, so the grey icon, the lock and the quest go away. The
  // header is for the case between: character owned, quest not yet done.
  SetShown(!active, {_iconRelic, _lockRelic, NameTitle});
  SetShown(!active && owned, {_strRelicHeader});
  if (active) {
    // Starting the preview anew in every frame would hold it still.
    if (previews.listHudRelic.at(0)->_index != indexChar)
      previews.InitRelicHudCharacterShop(indexChar);
    return;
  }
  _iconRelic->sprite = look._iconGray;
  _iconRelic->SetNativeSize();
  // Progress counts only once the character is owned; until then the bar is empty.
  _perRelic->fillAmount = owned ? SaveGame::_this->GetPercentRelicQuest(indexChar) : 0;
}

// The match is exact and in lower case; any other word, or an empty one, gives `ItemBlack`.
Color CharacterShopInterface::RarityTint(int indexChar) const {
  const std::string& rarity = Design()._SheetCharacter_shard[indexChar].rarity;
  if (rarity == "epic") return ItemBlue;
  if (rarity == "rare") return ItemGreen;
  return rarity == "legendary" ? ItemYellow : ItemBlack;
}

// The order of the cases matters: a character that is not for sale and not owned loses both button
// and mark before its state is looked at. For the chosen character, the mark stands on the worn
// skin and the button on its other skins.
void CharacterShopInterface::Update() {
  if (currentIndex == -1) return;
  const SaveGame::CharacterShop& character = Record(currentIndex);
  const bool special = IsSpecial(currentIndex);
  const bool outOfReach = special && !character.IsOwned();
  SetShown(outOfReach, {GainPathInfo});
  if (outOfReach) {
    ShowAction(false, false);
  } else if (character.state == CharacterState::chossing) {
    const bool worn = character.ListSkin.at(skinID).state == SkinState::chossing;
    ShowAction(!worn, worn);
  } else if (!_btBuy->object()->activeSelf() && (special || skinID == 0)) {
    // Brings back a hidden button, for instance once the character is no longer the chosen one.
    // Higher skins of characters for sale are left out, because LoadSkinInfo hides their button on
    // purpose while the character is not owned.
    ShowAction(true, false);
  } else {
    // The button is left alone here, so that the disabled state of an employed character lasts.
    SetShown(false, {_iconChoosing});
  }
  SetRelicInfo(currentIndex);
}

}  // namespace lumora
