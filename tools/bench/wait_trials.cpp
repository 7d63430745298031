// What a player waits for: the launch, a screen's first opening, a level's start.
#include <thread>

#include "bench/bench.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "engine/base/enum.h"
#include "engine/ui/ui_rect.h"
#include "meta/rewards/open_box.h"
#include "runner/main_character.h"
#include "screens/hud/item_fly_effect_panel.h"
#include "screens/hud/ui_window_in_game.h"

namespace lumora::bench {
namespace {

// All three goals are in milliseconds, and each is held against a single figure: the whole launch
// for the first, the slowest frame for the other two.
constexpr double kLaunchGoal = 1500, kScreenGoal = 50, kLevelGoal = 150;

constexpr int kMostBootFrames = 600;
// Long enough for a screen's way in, and for the scenery that follows a level's first frame.
constexpr double kScreenSeconds = 0.5, kLevelSeconds = 0.2;

// Every frame is drawn, and none comes sooner than in a window.
void MeasureLaunch(Game& game, const Stopwatch& sinceLaunch) {
  game.driver.drawEveryFrame = true;
  int frames = 0;
  for (; !game.HubIsUsable(); ++frames) {
    // The hub is looked at before the count, so it still passes if it becomes usable on the 600th
    // frame; only then does the trial give up.
    if (frames == kMostBootFrames) throw Fault("the hub did not open");
    const auto due =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(Driver::kFrameSeconds);
    // The deadline was taken before the step, so the sleep fills just what the step left over. A
    // frame that overran is not made up for, since the next deadline starts from the clock again.
    game.driver.Step();
    std::this_thread::sleep_until(due);
  }
  // The time comes from the caller's stopwatch, not from the top of this loop, so whatever passed
  // before the first frame here is counted too.
  PrintRow("launch to a usable hub", sinceLaunch.ElapsedMs(), kLaunchGoal, "ms",
           fmt::format("{} frames", frames));
}

// The run that a screen is opened over; none for the hub.
std::string_view RunUnder(UIWindowType window) {
  using enum UIWindowType;
  if (window == LevelRelive || window == LevelFail || window == LevelComplete) return "level 5";
  if (window == EndlessRelive || window == EndlessResult) return "endless";
  return window == THEnd ? "hunt" : "";
}

// An empty name means that no run is started, here as for windows; both callers test for it.
std::string_view RunUnder(UIPanelType panel) {
  using enum UIPanelType;
  if (panel == HitBoss) return "level 10";
  return panel == InGamePause || panel == Ready || panel == BadWeatherLightning ? "level 5" : "";
}

void Open(UIWindowType window) {
  UIParams params;
  // InGame is the one window opened with a parameter; the rest get an empty set.
  if (window == UIWindowType::InGame) params = {UIWindowInGame::INGAME_WINDOW_TYPE::ENDLESS};
  UIManager::Instance().OpenWindow(window, params);
}

// Panels that read parameters find theirs in the map, and others get an empty set. The map is
// built on every call, inside the action whose frames MeasureScreen times, so it should stay
// small.
void Open(UIPanelType panel) {
  using enum UIPanelType;
  const std::string line = "按住屏幕两侧，向左或向右移动。";
  // The Menu window has to exist whichever panel is asked for, because its root is read before the
  // panel is looked at. That is why both callers go to the hub first.
  const Ref<UiRect> control =
      UIManager::Instance().GetUIPanelByType<UIWindow>(Menu)->rootGameObject->Get<UiRect>();
  const std::map<UIPanelType, UIParams> params{
      {SimpleStory, {line}},
      {TutorialHint, {line}},
      {GuideMask, {control}},
      {ItemFlyEffect, {ItemFlyEffectPanel::ItemFlyEffectConfig{control, control}}},
      {Ready, {false}},
      {CultivateBuildingDetail, {0}},
      {BuyCharacter, {3}},
      {UpgradeCharacterItem, {0, 0}}};
  // The enumerator OpenBox, brought in by the using line above, hides the class of that name,
  // hence the qualifier. This panel and the dialog are reached through their own entry points
  // instead of OpenUIPanel.
  if (panel == OpenBox) return lumora::OpenBox::GetReward({.type = TypeReward::_Star, .value = 5});
  if (panel == Dialog) {
    return UIPanelDialog::Offer(line, UIPanelDialog::TypePromotion::Labour, "");
  }
  UIManager::Instance().OpenUIPanel(panel, params.contains(panel) ? params.at(panel) : UIParams{});
}

// IsOpen, Open and RunUnder each come in a window and a panel form, so that MeasureScreen and Tour
// can be written once and let the type of the kind choose.
bool IsOpen(UIWindowType window) { return UIManager::Instance().ShownWindow() == window; }
bool IsOpen(UIPanelType panel) { return UIManager::Instance().IsPanelOpen(panel); }

// The hub, and the run if there is one, are reached and drawn before the timing starts, so that
// their own first drawing is not charged to the screen.
template <class Kind>
void MeasureScreen(Game& game, Kind kind) {
  game.GoToHub();
  game.driver.Draw();
  if (IsOpen(kind)) return;  // It is part of the launch.
  if (const std::string_view run = RunUnder(kind); !run.empty()) {
    game.Start(run);
    game.Do("autoplay 3");
    game.driver.Draw();
  }
  PrintRow(fmt::format("first opening, {}", EnumName(kind)),
           game.SlowestFrameMs([kind] { Open(kind); }, kScreenSeconds), kScreenGoal, "ms");
}

// For the peak memory: one long sitting that meets every screen, realm and level.
void Tour(Game& game) {
  game.GoToHub();
  const auto look = [&] {
    game.driver.Wait(kScreenSeconds);
    game.driver.Draw();
  };
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    game.Do(fmt::format("realm {} 10", EnumName(world)));
    look();
  }
  // Nothing here returns to the hub between screens: one that needs no run opens over whatever the
  // step before it left.
  const auto visit = [&](auto kind) {
    if (const std::string_view run = RunUnder(kind); !run.empty()) game.Start(run);
    Open(kind);
    look();
  };
  for (const auto& [panel, config] : UIWindowConfigs::PanelType2Config) {
    // Skipping a panel that is already open also keeps the close below from taking it away.
    if (IsOpen(panel)) continue;
    visit(panel);
    UIManager::Instance().CloseUIPanel(panel);
  }
  for (const auto& [window, config] : UIWindowConfigs::WindowType2Config) visit(window);
  for (int level = 1; level <= kWorldCount * kLevelsInWorld; ++level) {
    game.Start(fmt::format("level {}", level));
    look();
  }
}

void MeasureLevels(Game& game, int first) {
  game.GoToHub();
  game.driver.Draw();
  std::pair<double, int> slowest;
  for (int level = first; level < first + kLevelsInWorld; ++level) {
    const auto start = [&] { game.Start(fmt::format("level {}", level)); };
    // Pairs compare by time first, so the level travels with its time: after {120, 3}, a {140, 4}
    // takes over and a {90, 5} changes nothing. On equal times the later level stays.
    slowest = std::max(slowest, {game.SlowestFrameMs(start, kLevelSeconds), level});
  }
  PrintRow(fmt::format("start of levels {} to {}, slowest", first, first + kLevelsInWorld - 1),
           slowest.first, kLevelGoal, "ms", fmt::format("level {}", slowest.second));
}

}  // namespace

Trials WaitTrials(const Stopwatch& sinceLaunch) {
  // The launch trial holds a reference to the stopwatch, which therefore has to outlive the
  // returned trials.
  Trials trials{{"launch", [&](Game& game) { MeasureLaunch(game, sinceLaunch); }}};
  const auto addScreens = [&](const auto& configs) {
    for (const auto& entry : configs) {
      // The kind is copied into the trial, since the trial runs long after this loop and its entry
      // are gone.
      trials.push_back({fmt::format("screen/{}", EnumName(entry.first)),
                        [kind = entry.first](Game& game) { MeasureScreen(game, kind); }});
    }
  };
  addScreens(UIWindowConfigs::WindowType2Config);
  addScreens(UIWindowConfigs::PanelType2Config);
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    // Levels count from 1. If a world had 10 levels, index 2 would give 21, and MeasureLevels
    // would go from 21 to 30.
    const int first = ConfigConst::GetThemeIndex(world) * kLevelsInWorld + 1;
    trials.push_back({fmt::format("levels/{}", EnumName(world)),
                      [first](Game& game) { MeasureLevels(game, first); }});
  }
  trials.push_back({"tour", Tour});
  return trials;
}

}  // namespace lumora::bench
