/*
 * Draws one level button and starts its level on a tap. The caption and the tap both read _level,
 * so it must be set before a normal look is chosen.
 */
#include "screens/level_map/ui_window_level_button.h"

#include "core/game_manager_conrol.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

void UIWindowLevelButton::OnInit() {
  _starList = At<Image>("StarList");
  _flag = At<Image>("Flag");
  _levelText = At<Text>("LevelText");
  _bg = At<Image>("");
  _button = At<CoolDownButton>("");
  _button->onClick.Add(this, &UIWindowLevelButton::OnClick);
}

void UIWindowLevelButton::OnClick() {
  log::Info("level {}", _level);
  GameManagerConrol::Instance->StartGameLevelMode(_level);
  UIManager::Instance().CloseUIPanel(UIPanelType::Menu);
}

void UIWindowLevelButton::ConfigStar(int starNum) {
  static constexpr std::array kLooks{_oneStarPath, _twoStarPath, _threeStarPath};
  // A count outside 1 to 3 hides the coins and the flag. A count of 2 picks kLooks[1], the
  // two_star sprite, and leaves the flag down.
  const bool any = starNum >= 1 && starNum <= std::ssize(kLooks);
  _starList->object()->SetActive(any);
  _flag->object()->SetActive(starNum == std::ssize(kLooks));
  if (!any) return;
  _starList->sprite = ResManager::LoadSprite(ResManager::AtlasType::COMMON, kLooks[starNum - 1]);
}

void UIWindowLevelButton::ConfigNormal(std::string_view look) {
  SetLook(look);
  _levelText->text = std::to_string(_level + 1);
}

void UIWindowLevelButton::ConfigBoss(std::string_view look) {
  SetLook(look);
  _levelText->text.clear();
  _flag->object()->SetActive(false);
}

void UIWindowLevelButton::SetLook(std::string_view look) {
  _bg->sprite = ResManager::LoadSprite(ResManager::AtlasType::LEVEL_BASE, look);
  // Comes after the swap, since the size is taken from the sprite now set.
  _bg->SetNativeSize();
}

}  // namespace lumora
