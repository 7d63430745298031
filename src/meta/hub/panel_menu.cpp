/*
 * Drives a bar of five tabs with their locks, highlights, notification dots and two one-time
 * bubbles. The selected tab changes in two ways: a click selects it and opens its window, and
 * onWindowOpened brings the bar in line with windows opened elsewhere. Both go through Select,
 * which stores open_ and has RefreshSprite repaint the tabs. Locks and dots are worked out from
 * the player's record at each refresh, so a change there shows only once something calls one.
 */
#include "meta/hub/panel_menu.h"

#include "core/event_center.h"
#include "core/resources/res_manager.h"
#include "core/time_util.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

// In the order of TabId.
constexpr struct {
  const char* object;
  UIWindowType window;
  const char* normalSprite;
  // Used only while the tab is both selected and unlocked.
  const char* selectedSprite;
} kTabs[] = {
    {"Dancer", UIWindowType::DancerShop, "dancer_normal", "dancer_select"},
    {"SmeltShop", UIWindowType::DailyTask, "smelt_normal", "smelt_select"},
    {"Run", UIWindowType::Main, "home_normal", "home_select"},
    {"TreatureHunt", UIWindowType::TreatureHunter, "boosters_normal", "boosters_select"},
    {"Shop", UIWindowType::Shop, "shop_normal", "shop_select"},
};

// The character tab begins to call for attention once this step has finished the first temple.
constexpr int kFirstTempleStep = 1;

bool Reached(int level) { return Player()._current_max_level_mode_lvl >= level; }

}  // namespace

LUMORA_SCREEN(PanelMenu);

void PanelMenu::OnInit() {
  for (int i = 0; i < kTabCount; ++i) {
    const Ref<Object> tab = At(kTabs[i].object);
    tabs_[i] = {tab->At<CoolDownButton>(""), tab->At<Image>("Image"), tab->At("Selected")};
    // Takes i by value, since the loop is long over when a click comes.
    tabs_[i].button->onClick.Add(this, [this, i] { OnClickTab(TabId(i)); });
  }
  dancerNotify = At("Dancer/notify");
  dailyTaskNotify = At("SmeltShop/notify");
  thNotify = At("TreatureHunt/notify");
  shopNotify = At("Shop/notify");
  dailyTaskOpenInfo = At("SmeltShop/OpenInfoBg");
  shopOpenInfo = At("Shop/OpenInfoBg");
  open_ = kHome;
  UIManager::Instance().onWindowOpened.Add(this, &PanelMenu::FollowWindow);
}

void PanelMenu::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  // FollowWindow ignores windows opened while the bar was closed, so the bar catches up here.
  if (const auto window = UIManager::Instance().ShownWindow()) FollowWindow(*window);
  RefreshNotifyShop();
  RefreshSprite();
  RefreshNotifyTh();
  EventCenter::UnRegisterAll(this);  // The bar is often opened while it is open.
  EventCenter::Register(EventTypes::NotifyDancer, this, &PanelMenu::RefreshNotifyDancer);
  EventCenter::Register(EventTypes::NotifyFreeGift, this, &PanelMenu::RefreshNotifyShop);
  EventCenter::Register(EventTypes::DancerOpen, this, &PanelMenu::RefreshSprite);
}

void PanelMenu::OnDisable(const UIParams& params) {
  UIPanel::OnDisable(params);
  EventCenter::UnRegisterAll(this);
}

// A press anywhere dismisses one bubble. Its release must not count: that would take the second
// bubble as well, and the first as soon as a tap has opened the bar.
void PanelMenu::OnUpdate() {
  if (!input::PointerPressed()) return;
  if (shopOpenInfo->activeSelf()) {
    // Once this is set, RefreshOpenInfo below may bring up the daily-task bubble, which waits for
    // the next press.
    Player().isOpenShopInfo = true;
  } else if (dailyTaskOpenInfo->activeSelf()) {
    Player().isOpenDailyTaskInfo = true;
  }
  RefreshOpenInfo();
}

void PanelMenu::OnClickTab(TabId tab) {
  if (open_ == tab && tab == kHome) return;
  // Pressing the open tab again goes home: with the shop open, a press on the shop tab opens the
  // main window. Pressing home while at home has already returned.
  const TabId target = open_ == tab ? kHome : tab;
  // Selects before opening, so that FollowWindow finds the tab already in place and does not
  // repaint the bar again.
  Select(target);
  UIManager::Instance().OpenWindow(kTabs[target].window);
}

void PanelMenu::Select(std::optional<TabId> tab) {
  open_ = tab;
  RefreshSprite();
}

void PanelMenu::FollowWindow(UIWindowType window) {
  // OnInit registers for this signal and OnDisable does not end that, so calls arrive while the
  // bar is closed too.
  if (!IsOpen()) return;
  // Stays empty for a window that belongs to no tab, and then no tab is highlighted.
  std::optional<TabId> tab;
  for (int i = 0; i < kTabCount; ++i) {
    if (kTabs[i].window == window) tab = TabId(i);
  }
  if (tab != open_) Select(tab);
}

void PanelMenu::PaintTab(TabId tab, bool unlocked) {
  using enum ResManager::AtlasType;
  // A locked tab never looks selected, even if its window is the open one.
  const bool selected = unlocked && open_ == tab;
  const char* sprite = selected ? kTabs[tab].selectedSprite : kTabs[tab].normalSprite;
  tabs_[tab].button->interactable = unlocked;
  tabs_[tab].highlight->SetActive(selected);
  tabs_[tab].icon->sprite =
      unlocked ? ResManager::LoadSprite(MAIN, sprite) : ResManager::LoadSprite(COMMON, "lock");
}

// Repaints the whole bar and not just the sprites: it also updates the bubbles and the dots,
// except the treasure hunt's, which only OnEnable refreshes.
void PanelMenu::RefreshSprite() {
  PaintTab(kShop, Reached(ConfigConst::ShopLockLevel));
  if (Reached(ConfigConst::ShopLockLevel)) RefreshFreeGiftCount();

  PaintTab(kDailyTask, Reached(ConfigConst::DailyTaskLockLevel));
  RefreshDailyTaskNotify();

  PaintTab(kDancer, true);
  TutorialManager& lessons = TutorialManager::Instance();
  // Offers the second lesson once the first is complete. This runs at every repaint, so the lesson
  // is asked for again until it is complete too.
  if (lessons.GetTutorialCompleteByType(TUTORIAL_TYPE::FirstCollectReward) &&
      !lessons.GetTutorialCompleteByType(TUTORIAL_TYPE::FirstGetReward)) {
    const Ref<CoolDownButton> dancer = tabs_[kDancer].button;
    lessons.StartTutorial(TUTORIAL_TYPE::FirstGetReward, dancer->object(), dancer);
  }
  RefreshNotifyDancer();

  PaintTab(kHome, true);
  PaintTab(kTreatureHunt, Player()._specialEvent.IsUnlocked());
  RefreshOpenInfo();
}

void PanelMenu::RefreshNotifyDancer() {
  tabs_[kDancer].button->object()->At<Animator>("")->SetEnabled(false);
  const auto& firstRealm = Player().cultivate.progressInfoList.at(0);
  // Needs both the finished step and the player's own notice; either alone leaves the dot off.
  dancerNotify->SetActive(firstRealm.unlockProgress.at(kFirstTempleStep) &&
                          Player().NotifyDancer());
}

void PanelMenu::RefreshNotifyShop() {
  shopNotify->SetActive(Reached(ConfigConst::ShopLockLevel) && Player().NotifyFreeGift());
}

void PanelMenu::RefreshNotifyTh() {
  thNotify->SetActive(Reached(ConfigConst::TreatureHuntLockLevel) &&
                      Player()._specialEvent.IsFree());
}

// The dot says that the day's reward can be claimed.
void PanelMenu::RefreshDailyTaskNotify() {
  dailyTaskNotify->SetActive(Reached(ConfigConst::DailyTaskLockLevel) && AllDailyQuestsFinished() &&
                             Player()._dailyReward._state !=
                                 SaveGame::DailyReward::State::_COUNT_DOWN);
}

void PanelMenu::RefreshFreeGiftCount() {
  auto& player = Player();
  // A gift counts as waiting if a new day is due or some are left over. The result goes into the
  // record first, because RefreshNotifyShop reads it from there.
  player.SetNotifyFreeGift(TimeUtil::IsNextDayDue(player.FreeGiftNextUpdate, NetTime::Now()) ||
                           player.FreeGiftCount > 0);
  RefreshNotifyShop();
}

void PanelMenu::RefreshOpenInfo() {
  const auto& player = Player();
  shopOpenInfo->SetActive(Reached(ConfigConst::ShopLockLevel) && !player.isOpenShopInfo);
  // The shop's bubble needs isOpenShopInfo to be false and this one needs it true, so the two
  // never show together.
  dailyTaskOpenInfo->SetActive(Reached(ConfigConst::DailyTaskLockLevel) &&
                               !player.isOpenDailyTaskInfo && player.isOpenShopInfo);
}

}  // namespace lumora
