/*
 * Runs the level map: a scrolling road of level buttons with clouds over it, a pin on the level to
 * play next, and bars that lead to the next milestone. OnInit finds the objects once, and OnEnable
 * redraws buttons, pin, scroll position and bars from the save whenever the map is shown. Buttons
 * count levels from 0, while the boss and milestone tables count from 1. While the player scrolls,
 * OnScrollValueChanged stops the view at clouds whose theme is not finished and opens the others
 * as they are reached.
 */
#include "screens/level_map/ui_window_level_base_menu.h"

#include "core/data_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/stamina/labour_manager.h"
#include "screens/level_map/ui_window_level_button.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

constexpr size_t kCloudCount = 5;
// Scroll positions run from 1 at the top to 0. The template lays the road out to suit these three.
constexpr float kLowestPosition = 0.3f;
constexpr float kScrollOverAllLevels = 0.62f;
constexpr int kLevelsBeforeScrolling = 2;

// Takes a level counted from 0, so level 9 is looked up as 10.
bool IsBoss(int level) { return std::ranges::count(ConfigConst::BossLevel, level + 1) > 0; }

// The save holds the index of the highest cleared level. If that is 4, levels 0 to 4 are done, and
// the result, 5, is both their number and the index of the next one.
int ClearedCount() { return Player()._current_max_level_mode_lvl + 1; }

Asset<Sprite> MapSprite(std::string_view name) {
  return ResManager::LoadSprite(ResManager::AtlasType::LEVEL_BASE, name);
}

}  // namespace

LUMORA_SCREEN(UIWindowLevelBaseMenu);

void UIWindowLevelBaseMenu::OnInit() {
  _backBt = At<CoolDownButton>("Back");
  _backBt->onClick.Add(this, &UIWindowLevelBaseMenu::OnClickBack);
  _pin = At<Image>("Pin");
  _scroll = At<ScrollView>("Scroll View");
  _scroll->onValueChanged.Add(this, &UIWindowLevelBaseMenu::OnScrollValueChanged);

  const Ref<Object> progress = At("MainMenu/LevelProgress");
  beginSlider = progress->At<Slider>("BeginProgress");
  middleSlider = progress->At<Slider>("MiddleProgress");
  beginLevelTxt = progress->At<Text>("BeginBG/BeginLevel");
  middleLevelTxt = progress->At<Text>("MiddleBG/MiddleLevel");
  middleLevelCharIcon = progress->At<Image>("MiddleBG/imgCharacter");
  middleLevelPassIcon = progress->At<Image>("BeginBG");
  middleRewardBG = progress->At<Image>("BeginBG/effect");

  const Ref<Object> levels = At("Scroll View/Viewport/Content/LevelButtonList");
  // A button's level is its place among the children, so reordering them in the scene renumbers
  // the levels.
  for (int i = 0; i < levels->childCount(); ++i) {
    _levelButtonList.push_back(AddComponent<UIWindowLevelButton>(levels->child(i)));
    _levelButtonList.back()->_level = i;
  }
  FindClouds();
  groupLabour = AddComponent<LabourManager>(At("MainMenu/GroupLabour"));
}

void UIWindowLevelBaseMenu::FindClouds() {
  // A reference into the record, so lengthening a short list changes the save's own copy. The
  // clouds added start closed.
  std::vector<bool>& open = Player().cloudOpenList;
  if (open.size() < kCloudCount) open.resize(kCloudCount, false);
  const Ref<Object> group = At("Scroll View/Viewport/Content/CloudGroup");
  for (size_t i = 0; i < kCloudCount; ++i) {
    cloudItems.push_back({group->child(i)});
    cloudItems.back().go->SetActive(!open[i]);
  }
}

void UIWindowLevelBaseMenu::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  // The tutorial hides a button while it shows a copy of it.
  _backBt->object()->SetActive(true);
  UIManager::Instance().CloseUIPanel(UIPanelType::Cultivate);
  for (const auto& button : _levelButtonList) button->rootGameObject->SetActive(true);
  ConfigLevelButton();
  LockAtPinPosition();
  ShowProgress();

  TutorialManager& tutorial = TutorialManager::Instance();
  // The lesson on going back is given only after BackLevelWindow is done and while neither
  // BackMenu nor BuildGuide is.
  if (tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::BackLevelWindow) &&
      !tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::BackMenu) &&
      !tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::BuildGuide)) {
    tutorial.StartTutorial(TUTORIAL_TYPE::BackMenu, _backBt->object(), _backBt);
  }
}

void UIWindowLevelBaseMenu::ConfigLevelButton() {
  const int next = ClearedCount();
  for (const Ref<UIWindowLevelButton>& button : _levelButtonList) {
    const int level = button->_level;
    const bool cleared = level < next;
    // Stars are looked up only for cleared levels, as the others need not have an entry yet.
    button->ConfigStar(cleared ? Player()._levelRateStarNum.at(level).GetTotalNum() : 0);
    // With 5 levels cleared, buttons 0 to 5 can be pressed: the old ones again and the next one.
    button->_button->interactable = level <= next;
    if (!IsBoss(level)) {
      cleared ? button->ConfigNormalPlayed() : button->ConfigNormalNotPlay();
    } else if (cleared) {
      button->ConfigBossPlayed();
    } else {
      level == next ? button->ConfigBossSelect() : button->ConfigBossNotPlay();
    }
  }
  PlacePin(next);
}

// Once every level is cleared, `level` equals the number of buttons. The pin is then hidden, and
// the return comes before the list is indexed.
void UIWindowLevelBaseMenu::PlacePin(int level) {
  const Ref<Object> pin = _pin->object();
  const bool onMap = level < std::ssize(_levelButtonList);
  // A boss that is next has a look of its own.
  pin->SetActive(onMap && !IsBoss(level));
  if (!onMap) return;
  pin->SetParent(_levelButtonList[level]->rootGameObject);
  // Set after the new parent, so that zero means the middle of that button's object.
  pin->SetLocalPosition(Vec3(0));
  _pin->sprite = MapSprite("level_choosing");
}

// The first levels leave the view at the top; after them it moves down evenly. With 42 levels and
// level 22 current, 20 / 40 = 0.5 and the position is 1 - 0.5 * 0.62 = 0.69. The number of levels
// has to be above kLevelsBeforeScrolling, or the division breaks down.
void UIWindowLevelBaseMenu::LockAtPinPosition() {
  const int past = std::max(Player()._current_level_mode_lvl - kLevelsBeforeScrolling, 0);
  const float share = float(past) / (SaveGame::GetMaxLevel() - kLevelsBeforeScrolling);
  _scroll->StopMovement();
  _scroll->SetVerticalPosition(1 - share * kScrollOverAllLevels);
}

// The first milestone whose boss still stands, or else the last, with both its bars full.
void UIWindowLevelBaseMenu::ShowProgress() {
  using ConfigConst::BeginLevel, ConfigConst::MiddleLevel;
  const int cleared = ClearedCount();
  // One index serves BeginLevel, MiddleLevel and BossLevel, so the three lists have to line up.
  // Say BeginLevel is 5, 15 and MiddleLevel 10, 20: with 12 cleared, the first milestone is behind
  // and `k` is 1.
  size_t k = 0;
  while (k + 1 < MiddleLevel.size() && cleared >= MiddleLevel[k]) ++k;

  // The first bar starts from the previous BeginLevel, not from the previous boss. In the same
  // example it stands at 12 - 5 = 7 of 10.
  const int previous = k > 0 ? BeginLevel[k - 1] : 0;
  const bool passed = cleared >= BeginLevel[k];
  beginLevelTxt->text = std::to_string(BeginLevel[k]);
  beginSlider->SetMaxValue(BeginLevel[k] - previous);
  beginSlider->SetValue(cleared - previous);
  middleLevelPassIcon->sprite = MapSprite(passed ? passPath : notPassPath);
  middleRewardBG->sprite = MapSprite(passed ? gotPath : notGotPath);

  middleLevelTxt->text = std::to_string(MiddleLevel[k]);
  middleSlider->SetMaxValue(MiddleLevel[k] - BeginLevel[k]);
  // Negative until the first bar is full, here 12 - 15 = -3, so the bar relies on the slider's
  // minimum to look empty.
  middleSlider->SetValue(cleared - BeginLevel[k]);
  middleLevelCharIcon->sprite =
      ResManager::LoadSprite(ResManager::AtlasType::CHARACTER_SHOP,
                             ConfigConst::BossInfoDic.at(ConfigConst::BossLevel[k]).headIconPath);
}

void UIWindowLevelBaseMenu::OnScrollValueChanged(Vec2 position) {
  // Compared as a local: read back from the view, it may be a rounding error off the limit.
  float y = std::max(position.y, kLowestPosition);
  for (size_t i = 0; i < cloudItems.size(); ++i) {
    const float limit = ConfigConst::stepConstrainedList[i];
    // A locked cloud lifts `y` to its limit, and the clouds after it are tested against the lifted
    // value. With one locked at 0.6, a finished one further on at 0.5 stays shut even if the
    // player pulls to 0.4.
    if (ShowCloudX(i)) {
      y = std::clamp(y, limit, 1.f);
    } else if (y <= limit) {
      cloudItems[i].TryOpen();
    }
  }
  // Nothing was held back, so the view keeps its swing. Should setting the position call this
  // listener again, the values match and it ends here.
  if (y == position.y) return;
  _scroll->StopMovement();
  _scroll->SetVerticalPosition(y);
}

// True while the theme is not fully lit, that is, while its cloud still blocks the way. The index
// is shared with `cloudItems` and `stepConstrainedList`, so ThemeOrder has to keep the same order.
bool UIWindowLevelBaseMenu::ShowCloudX(int index) {
  return SaveGame::_this->GetCultivateItem(ConfigConst::ThemeOrder[index]).unlockedAll !=
         SaveGame::CultivateBuildProgressInfo::kLit;
}

void UIWindowLevelBaseMenu::CloudItem::TryOpen() {
  // The exchange returns the old value, so the animator is switched on only the first time,
  // however often scrolling calls this.
  if (!std::exchange(opened, true)) go->At<Animator>("")->SetEnabled(true);
}

// Leaving the map also puts the game mode back to ENDLESS; LoadLevelBase sets the mode for levels.
void UIWindowLevelBaseMenu::OnClickBack() {
  UIManager::Instance().OpenWindow(UIWindowType::Main);
  UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::ENDLESS);
}

void UIWindowLevelBaseMenu::LoadLevelBase() {
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::LEVEL_BASE);
}

}  // namespace lumora
