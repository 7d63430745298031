/*
 * Drives the real game through a Driver to the states that the trials measure, and prints their
 * figures. MakeSave prepares a save folder, on which a Game can then be opened; GoToHub has to
 * come before Start, which leads on to play. Commands go through Do, which turns a refusal into a
 * Fault, so a trial stops at the first thing that goes wrong.
 */
#include "bench/bench.h"

#include "core/game_manager_conrol.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "services/quality/quality_manager.h"

namespace lumora::bench {
namespace {

constexpr double kLongestBoot = 20;
constexpr double kHubAtRest = 2;
constexpr int kLastLevel = 59;
constexpr int kStamina = 20;

DriverOptions OptionsFor(const std::filesystem::path& folder) {
  // A fixed seed and a fixed clock give each run the same start, so that figures can be compared.
  return {.launch = {.dataDir = folder, .seed = 1}, .now = "2026-03-04T12:00:00Z"};
}

}  // namespace

void Game::MakeSave(const std::filesystem::path& folder) {
  Driver driver(OptionsFor(folder));
  // The player's record is changed only after the game has loaded its save.
  driver.WaitUntil([] { return SaveGame::_this && SaveGame::_this->IsLoaded(); }, kLongestBoot);
  auto& player = Player();
  player.FinishTutorialLevel = true;
  for (auto& step : player.tutorialCompleteData) step.isComplete = true;
  player._current_max_level_mode_lvl = kLastLevel;
  player.currentQualitySetting = QualityManager::kHigh;
  player._isShadow = true;
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    auto& realm = SaveGame::_this->GetCultivateItem(world);
    realm.cleanFinished = true;
    for (int step = 0; step < realm.kSteps; ++step) realm.unlockProgress[step] = true;
    realm.unlockedAll = realm.kLit;
  }
  driver.Wait(kHubAtRest);
  driver.Draw();
}

Game::Game(const std::filesystem::path& folder) : driver(OptionsFor(folder)) {}

bool Game::HubIsUsable() {
  // Loading can be complete before the hub's level button can be tapped, so both are asked for.
  if (!GameManagerConrol::LoadComplete) return false;
  const Json ui = Do("ui");
  return std::ranges::any_of(ui["items"].items(), [](const Json& item) {
    return item["path"].AsString().ends_with("/levelmode") && item["tappable"].AsBool();
  });
}

void Game::GoToHub() {
  if (!driver.WaitUntil([this] { return HubIsUsable(); }, kLongestBoot)) {
    throw Fault("the hub did not open: " + Do("state").Dump());
  }
  driver.Wait(kHubAtRest);
}

Json Game::Do(std::string_view command) {
  Json answer = driver.Execute(command);
  if (!answer["ok"].AsBool())
    throw Fault(fmt::format("{}: {}", command, answer["error"].AsString()));
  return answer;
}

void Game::Start(std::string_view mode) {
  Player().SetLabourNum(kStamina);
  Do(fmt::format("start {}", mode));
}

void Game::PlayEndless(double seconds) {
  // The autopilot stops early when the character dies, so each turn asks only for the time that
  // remains: after a death at 4 seconds of 10, about 6. With a second or less to go the loop ends.
  for (const double end = Time::realNow() + seconds; Time::realNow() + 1 < end;) {
    Do(fmt::format("autoplay {:.2f}", end - Time::realNow()));
    if (!MainCharacter::_this->IsDie()) continue;
    GameManagerConrol::Instance->Revive();
    UIManager::Instance().OpenWindow(UIWindowType::InGame,
                                     {UIWindowInGame::INGAME_WINDOW_TYPE::ENDLESS});
    MainCharacter::_this->ResumeGame();
    driver.Step();
  }
}

double Game::SlowestFrameMs(const std::function<void()>& action, double seconds) {
  double slowest = 0;
  // Started before the action, so that the first reading includes it.
  Stopwatch frame;
  action();
  // Counts game time, so the number of frames does not depend on how fast they are drawn.
  for (double played = 0; played < seconds; played += Driver::kFrameSeconds) {
    driver.Step();
    driver.Draw();
    // Reads the old stopwatch and puts a new one in its place, so that no time is lost between
    // frames.
    slowest = std::max(slowest, std::exchange(frame, {}).ElapsedMs());
  }
  return slowest;
}

void PrintHeading() { fmt::print("{:<46} {:>8} {:>7}\n", "", "figure", "goal"); }

void PrintRow(std::string_view what, double figure, double goal, std::string_view unit,
              std::string_view remark) {
  // A goal below 1 gets three decimals and others get one: 0.214 against 0.3, but 18.4 against 20.
  // A figure equal to its goal meets it.
  fmt::print("{:<46} {:>8.{}f} {:>7} {:<3} {:<6} {}\n", what, figure, goal < 1 ? 3 : 1, goal, unit,
             figure <= goal ? "met" : "MISSED", remark);
}

}  // namespace lumora::bench
