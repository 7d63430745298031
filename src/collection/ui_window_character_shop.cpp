/*
 * Runs a window with two tabs and switches the shared preview stage on and off along with it.
 * OnInit looks up the objects once, and OnEnable then opens the dancer tab and connects the
 * buttons. Clicks go through SwitchTag, which redraws both tabs and then refreshes the component
 * of the chosen one. The notify mark on the pets button depends on a flag in the player's record.
 */
#include "collection/ui_window_character_shop.h"

#include "collection/characters/new_dancer_window_component.h"
#include "collection/hud_character_3d_model.h"
#include "collection/pets/pet_window_component.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/save/player_record.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

Asset<Sprite> TagSprite(std::string_view name) {
  return ResManager::LoadSprite(ResManager::AtlasType::SMELT, name);
}

}  // namespace

LUMORA_SCREEN(UIWindowCharacterShop);

void UIWindowCharacterShop::OnInit() {
  _rectTopButton = At("TopButton");
  _felixNotify = At("TopButton/btFelixs/notify");
  // The initializers follow the field order of Tab: button, white sprite, grey sprite, root.
  _tagDancer = {At<CoolDownButton>("TopButton/btDancer"), TagSprite("tag_char_white"),
                TagSprite("tag_char_grey"), At("Tag_Dancer")};
  _tagFelix = {At<CoolDownButton>("TopButton/btFelixs"), TagSprite("tag_pets_white"),
               TagSprite("tag_pets_grey"), At("Tag_Felix")};
  _DancerComponent = AddComponent<NewDancerWindowComponent>(At("Tag_Dancer/HudDancerComponent"));
  _PetComponent = AddComponent<PetWindowComponent>(At("Tag_Felix/PetsShopComponent"));
}

void UIWindowCharacterShop::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  HudCharacter3dModel::_this->object()->SetActive(true);
  SwitchTag(Tag::Dancer);
  // The mark shows only while the flag is 0; the first click on the pets tab sets it to 1.
  _felixNotify->SetActive(Player().CharacterShop_FelixNotify == 0);
  _tagDancer.button->onClick.Add(this, &UIWindowCharacterShop::OnClickDancerTag);
  _tagFelix.button->onClick.Add(this, &UIWindowCharacterShop::OnClickFelixTag);
}

void UIWindowCharacterShop::OnDisable(const UIParams& params) {
  UIWindow::OnDisable(params);
  HudCharacter3dModel::_this->object()->SetActive(false);
  // Matches the Add calls in OnEnable. Without it, each reopening would add another handler and
  // one click would switch tabs several times.
  _tagDancer.button->onClick.RemoveAll(this);
  _tagFelix.button->onClick.RemoveAll(this);
}

void UIWindowCharacterShop::Tab::Show(bool shown) const {
  button->image()->sprite = shown ? white : grey;
  // The button takes the size of its new sprite, as the white and grey ones need not be equally
  // large.
  button->image()->SetNativeSize();
  root->SetActive(shown);
  if (!shown) return;
  // Puts the tab back in place and fully opaque, whatever position or alpha it was left with.
  root->Get<UiRect>()->SetAnchoredPosition(Vec2(0));
  root->Get<CanvasGroup>()->alpha = 1;
}

void UIWindowCharacterShop::SwitchTag(Tag tag) {
  _tag = tag;
  PlayInTopRect();
  // None still brings back the top buttons, but leaves both tabs as they are.
  if (_tag == Tag::None) return;
  _tagDancer.Show(_tag == Tag::Dancer);
  _tagFelix.Show(_tag == Tag::Felix);
  _tag == Tag::Dancer ? _DancerComponent->InitIn() : _PetComponent->RefreshShow();
}

void UIWindowCharacterShop::OnClickFelixTag() {
  SwitchTag(Tag::Felix);
  Player().CharacterShop_FelixNotify = 1;
  _felixNotify->SetActive(false);
}

}  // namespace lumora
