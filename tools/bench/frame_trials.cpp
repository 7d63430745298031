// What a frame costs: the update alone in an endless run, and drawn in each world and in the hub.
#include "bench/bench.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "runner/main_character.h"

namespace lumora::bench {
namespace {

constexpr double kUpdateMedianGoal = 0.3, kUpdateWorstGoal = 5;
constexpr double kDrawnMedianGoal = 20, kDrawnSlowGoal = 33;

// Ten minutes of play in 60 stretches of 10 seconds.
constexpr int kEndlessSeconds = 600, kEndlessStretch = 10;
constexpr double kRoadSeconds = 10, kBossSeconds = 6, kRealmSeconds = 2;

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: the
// median of 4 samples is the second, at 1.5 cut to 1, and a share of 1 gives the largest. There
// must be at least one sample.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(share * (samples.size() - 1));
}

void MeasureUpdates(Game& game) {
  game.GoToHub();
  game.Start("endless");
  // Drops the costs of the boot and the start, so that only play is counted.
  game.driver.costs = {};
  int worldChanges = 0;
  for (int played = 0; played < kEndlessSeconds; played += kEndlessStretch) {
    const WorldMap before = Player().CurrentTheme();
    game.PlayEndless(kEndlessStretch);
    // Worlds are compared at the ends of a stretch, so one stretch adds at most one change.
    worldChanges += Player().CurrentTheme() != before;
  }
  const std::vector<double>& updates = game.driver.costs.updateMs;
  PrintRow("endless update, median", Percentile(updates, 0.5), kUpdateMedianGoal, "ms",
           fmt::format("{} frames, {} world changes", updates.size(), worldChanges));
  PrintRow(
      "endless update, worst", Percentile(updates, 1), kUpdateWorstGoal, "ms",
      fmt::format("at frame {}; 99.9th percentile {:.1f}",
                  std::ranges::max_element(updates) - updates.begin(), Percentile(updates, 0.999)));
}

// Gathers the frames of several stretches of play, each with its update.
class DrawnFrames {
 public:
  explicit DrawnFrames(Game& game) : game_(game) {}

  void Add(std::string_view command, double seconds) {
    Driver& driver = game_.driver;
    driver.Draw();  // What a first picture loads is a matter for the waits.
    // Cleared after the picture above, which would otherwise count as a frame.
    driver.costs = {};
    driver.drawEveryFrame = true;
    game_.Do(fmt::format("{} {}", command, seconds));
    driver.drawEveryFrame = false;
    // Adds each update to the drawing at the same position. The two lists match only because
    // drawing was on for the whole command.
    std::ranges::transform(driver.costs.updateMs, driver.costs.drawMs, std::back_inserter(frames_),
                           std::plus());
    triangles_ = std::max(triangles_, driver.costs.triangles);
    drawCalls_ = std::max(drawCalls_, driver.costs.drawCalls);
  }

  // The percentiles are taken over the frames of all stretches together, while the triangles and
  // calls are the highest of any stretch.
  void Print(std::string_view place) const {
    PrintRow(fmt::format("drawn frame, {}, median", place), Percentile(frames_, 0.5),
             kDrawnMedianGoal, "ms",
             fmt::format("at most {} triangles, {} calls", triangles_, drawCalls_));
    PrintRow(fmt::format("drawn frame, {}, 99th percentile", place), Percentile(frames_, 0.99),
             kDrawnSlowGoal, "ms", fmt::format("worst {:.1f}", Percentile(frames_, 1)));
  }

 private:
  Game& game_;
  std::vector<double> frames_;
  int triangles_ = 0, drawCalls_ = 0;
};

// The opening of the world's last level, and then its boss.
void MeasureWorld(Game& game, WorldMap world) {
  game.GoToHub();
  // A world with index 0 gives level 10, and one with index 1 gives level 20.
  game.Start(fmt::format("level {}", (ConfigConst::GetThemeIndex(world) + 1) * kLevelsInWorld));
  DrawnFrames frames(game);
  frames.Add("autoplay", kRoadSeconds);
  // Plays on a second at a time, neither drawn nor measured, until the boss's panel opens. A dead
  // character would never get there, hence the Fault.
  while (!UIManager::Instance().IsPanelOpen(UIPanelType::HitBoss)) {
    if (MainCharacter::_this->IsDie()) throw Fault("the run ended before its boss");
    game.Do("autoplay 1");
  }
  frames.Add("autoplay", kBossSeconds);
  frames.Print(EnumName(world));
}

void MeasureHub(Game& game) {
  game.GoToHub();
  DrawnFrames frames(game);
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    game.Do(fmt::format("realm {} 10", EnumName(world)));
    // The change of realm falls in this second, which Add leaves out by clearing the costs.
    game.driver.Wait(1);
    frames.Add("wait", kRealmSeconds);
  }
  frames.Print("hub");
}

}  // namespace

Trials FrameTrials() {
  Trials trials{{"update", MeasureUpdates}};
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    trials.push_back({fmt::format("draw/{}", EnumName(world)),
                      [world](Game& game) { MeasureWorld(game, world); }});
  }
  trials.push_back({"draw/hub", MeasureHub});
  return trials;
}

}  // namespace lumora::bench
