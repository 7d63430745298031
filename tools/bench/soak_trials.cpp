// Whether anything piles up over an hour of endless play, or over many runs in a row.
#include <malloc.h>

#include "bench/bench.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/scene.h"
#include "runner/main_character.h"

namespace lumora::bench {
namespace {

// The roads in sight differ from moment to moment, so flat is not quite zero.
constexpr double kGrowthGoal = 3;

constexpr int kSoakSeconds = 3600, kSecondsBetweenSamples = 10;
constexpr int kRuns = 200, kLevels = 60;
constexpr int kRunsInRound = kRuns / 4;

double HeapMegabytes() {
  const auto heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / 1e6;
}

class Samples {
 public:
  // It draws, so that what the renderer holds is counted too.
  void Take(Game& game) {
    game.driver.Draw();
    game.driver.costs = {};
    objects_.push_back(CountSceneObjects());
    heap_.push_back(HeapMegabytes());
  }

  void Print(std::string_view what) const {
    PrintGrowth(fmt::format("{}, live objects", what), objects_, "");
    PrintGrowth(fmt::format("{}, memory in use", what), heap_, " MB");
  }

 private:
  // The last quarter is held against the second: in the first, content is still being met.
  static void PrintGrowth(std::string_view what, std::span<const double> samples,
                          std::string_view unit) {
    const size_t length = samples.size() / 4;
    std::array<double, 4> peaks;
    for (size_t quarter = 0; quarter < peaks.size(); ++quarter) {
      peaks[quarter] = std::ranges::max(samples.subspan(quarter * length, length));
    }
    PrintRow(what, (peaks[3] / peaks[1] - 1) * 100, kGrowthGoal, "%",
             fmt::format("peak of each quarter {:.5g}{}", fmt::join(peaks, ", "), unit));
  }

  std::vector<double> objects_, heap_;
};

void SoakEndless(Game& game) {
  game.GoToHub();
  game.Start("endless");
  Samples samples;
  for (int played = 0; played < kSoakSeconds; played += kSecondsBetweenSamples) {
    game.PlayEndless(kSecondsBetweenSamples);
    samples.Take(game);
  }
  samples.Print("an hour of endless play");
}

// Each quarter plays the same round: levels of every world, endless runs and hunts.
std::string ModeOf(int run) {
  const int turn = run % kRunsInRound;
  if (turn % 10 == 4) return "endless";
  if (turn % 10 == 7) return "hunt";
  return fmt::format("level {}", (turn + 1) * kLevels / kRunsInRound);
}

// To its finish or to a fall, through its result and any reward, and back to the hub.
void PlayRun(Game& game, int run) {
  game.Start(ModeOf(run));
  game.Do(run % 5 == 4 ? "autoplay 100" : "autoplay 8");
  MainCharacter& runner = *MainCharacter::_this;
  if (!runner.IsDie()) runner.OnDie(MainCharacter::enumTypeDie::MissThePlatform);
  for (const char* way : {"topHud/Button", "BtOpenChest", "BtNoThanks", "BtAddReward"}) {
    game.driver.Wait(4);
    game.driver.Execute(fmt::format("tap {}", way));  // Not every ending has each of them.
  }
  game.Do("open Main");
  game.driver.Wait(1);
}

void SoakRuns(Game& game) {
  game.GoToHub();
  Samples samples;
  for (int run = 0; run < kRuns; ++run) {
    PlayRun(game, run);
    samples.Take(game);
  }
  samples.Print(fmt::format("{} runs in a row", kRuns));
}

}  // namespace

Trials SoakTrials() { return {{"soak/endless", SoakEndless}, {"soak/runs", SoakRuns}}; }

}  // namespace lumora::bench
