/*
 * Lets the player page through the realms and travel to an unlocked one. OnEnable starts
 * FinishEnable, and until that has measured the window OnUpdate does nothing. From then on each
 * frame compares the page with `lastPage`, has OnPageChanged renew the texts, button and locks if
 * it differs, and lays out the cards by their distance from the middle. Both buttons leave through
 * ReturnToHub.
 */
#include "meta/realms/ui_window_world.h"

#include "core/extension_helper.h"
#include "core/game_manager_conrol.h"
#include "core/time_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/ui/page_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/hub/return_to_hub.h"
#include "meta/realms/world_interface.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

// What becomes of a card as it leaves the middle.
constexpr float kDarkestVeil = 0.5f;
constexpr float kSmallestScale = 0.7f;
constexpr float kFurthestPull = 0.5f;  // Of the window's width.

// Pages are taken to follow the theme order, so a theme's index serves as its page number.
int HomePage() { return ConfigConst::GetThemeIndex(Player().CurrentCultivateTheme()); }

}  // namespace

LUMORA_SCREEN(UIWindowWorld);

void UIWindowWorld::OnInit() {
  _txtName = At<Text>("_txtName");
  _txtDesc = At<Text>("_txtUnlock");
  _txtUnlockInfo = At<Text>("_txtUnlockInfo");
  _txtButton = At<Text>("btGo/Text");
  _btnBack = At<CoolDownButton>("GoBackNew");
  _btnBegin = At<CoolDownButton>("btGo");
  itemPic = At<Image>("ItemPic");
  itemName = At<Text>("ItemName");
  _scorllBar = At<PageView>("Scrollbar");
  for (int page = 0; page < kWorldCount; ++page) {
    _listWord[page] = At<WorldInterface>(fmt::format("Scrollbar/Content/world_{}", page + 1));
  }
  _btnBack->onClick.Add(this, &UIWindowWorld::OnBtnBackClick);
  _btnBegin->onClick.Add(this, &UIWindowWorld::OnButtonPlay);
  _scorllBar->JumpToPage(HomePage());
  LoadWorldInfo(_scorllBar->currentPage());
}

void UIWindowWorld::OnEnable(const UIParams& takeWithParams) {
  UIWindow::OnEnable(takeWithParams);
  // Holds OnUpdate back, so the cards aren't laid out with a width that hasn't been measured for
  // this showing.
  hasFinishEnable = false;
  TimeManager::Instance().StartCoroutine(FinishEnable());
}

// The rectangles have their sizes only once the window has been laid out.
Routine UIWindowWorld::FinishEnable() {
  co_await NextFrame();
  _scorllBar->GoToPage(HomePage());
  if (_scorllBar->currentPage() == 0) _btnBegin->object()->SetActive(true);
  _txtUnlockInfo->object()->SetActive(false);
  _listWord[0]->SetLock(false);
  // The width has to be known before the flag below is set, since LayOutCards multiplies by it.
  windowWidth = At<UiRect>("")->size().x;
  hasFinishEnable = true;
}

void UIWindowWorld::LoadWorldInfo(int world) {
  // A page outside the range falls back to the nearest card: -1 shows card 0.
  const WorldMap shown = _listWord[std::clamp(world, 0, kWorldCount - 1)]->_map;
  _txtName->text = GetMapName(shown);
  _txtDesc->text = GetMapDesc(shown);
  itemPic->sprite = GetItemPic(shown);
  itemName->text = GetItemName(shown);
  _txtButton->text = LocalizedResourcesManager::Instance().GetText(UI_TextKey::MAP_BT_GO_NOW);
  for (int page = 0; page < kWorldCount; ++page) {
    _listWord[page]->SetBG(GetBG(_listWord[page]->_map));
    _listWord[page]->SetLock(!IsUnlocked(page));
  }
}

bool UIWindowWorld::IsUnlocked(int page) const {
  // The first theme is open from the start. Any other needs the realm on the card before it to be
  // lit: card 2 asks about the realm of card 1. The max keeps page 0 from reading index -1.
  if (_listWord[page]->_map == ConfigConst::ThemeOrder[0]) return true;
  const auto& before = SaveGame::_this->GetCultivateItem(_listWord[std::max(page - 1, 0)]->_map);
  return before.unlockedAll == before.kLit;
}

void UIWindowWorld::OnUpdate() {
  if (!hasFinishEnable) return;
  const int page = _scorllBar->currentPage();
  const Ref<Object> card = _listWord.at(page)->object();
  // Moves the card only if it isn't last yet, so the hierarchy isn't changed every frame. The test
  // takes the cards to be the only children. Their order there stops matching the pages, but
  // `_listWord` keeps it.
  if (card->siblingIndex() != kWorldCount - 1) card->SetAsLastSibling();
  if (page != lastPage) OnPageChanged(page);
  LayOutCards();
}

void UIWindowWorld::OnPageChanged(int page) {
  lastPage = page;
  _btnBegin->object()->SetActive(IsUnlocked(page));
  _txtUnlockInfo->object()->SetActive(!IsUnlocked(page));
  _txtUnlockInfo->text = GetUnlockInfo(_listWord[page]->_map);
  LoadWorldInfo(page);
}

void UIWindowWorld::LayOutCards() {
  const float spacing = _listWord[0]->_scale->position().x - _listWord[1]->_scale->position().x;
  for (const WorldInterface* card : _listWord) {
    const float distance = card->_scale->position().x - rootGameObject->position().x;
    // The distance in cards: 0 in the middle, 1 for a direct neighbour. At 0.5 the veil is 0.5,
    // the scale 1 - 0.3 * 0.5 = 0.85 and the pull half the window's width. At 1 the scale has come
    // down to 0.7, while veil and pull stay at their limits.
    const float per = std::abs(distance / spacing);
    card->_dark->color = kBlack.WithAlpha(std::min(per, kDarkestVeil));
    const float scale = std::max(1 - (1 - kSmallestScale) * per, kSmallestScale);
    ExtensionHelper::SetLocalScaleX(card->_scale, scale);
    ExtensionHelper::SetLocalScaleY(card->_scale, scale);
    const float pull = windowWidth * std::min(per, kFurthestPull);
    // Cards right of the middle are shifted left and the others right, so the side cards close in
    // on the centre.
    ExtensionHelper::SetLocalPositionX(card->_rect, distance > 0 ? -pull : pull);
  }
}

void UIWindowWorld::OnButtonPlay() {
  // The theme changes before the return. The back button skips this step and leaves the current
  // realm as it was.
  GameManagerConrol::Instance->ChangeThemeInUI(_listWord.at(_scorllBar->currentPage())->_map);
  ReturnToHub();
}

void UIWindowWorld::OnBtnBackClick() { ReturnToHub(); }

}  // namespace lumora
