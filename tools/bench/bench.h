// The real game set up for measuring, and the table that the figures go in.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "drive/stopwatch.h"

namespace lumora::bench {

inline constexpr int kLevelsInWorld = 10;

// A player past the tutorial with every level and realm open, at high quality.
class Game {
 public:
  // Leaves that player's save in the folder.
  static void MakeSave(const std::filesystem::path& folder);

  // The game stands before its first frame.
  explicit Game(const std::filesystem::path& folder);

  bool HubIsUsable();
  // Boots without drawing, and waits for the hub to come to rest.
  void GoToHub();
  // A command of the driver. Its failure is a Fault.
  Json Do(std::string_view command);
  // As the driver's `start`, with stamina to spare.
  void Start(std::string_view mode);
  // Under the autopilot, which is revived whenever it dies.
  void PlayEndless(double seconds);
  // The slowest drawn frame of so many seconds; the first of them includes the action.
  double SlowestFrameMs(const std::function<void()>& action, double seconds);

  Driver driver;
};

// Each is run in a process of its own, so that it finds nothing loaded by another.
struct Trial {
  std::string name;
  std::function<void(Game&)> run;
};
using Trials = std::vector<Trial>;

Trials FrameTrials();
// The stopwatch has run since before the process began.
Trials WaitTrials(const Stopwatch& sinceLaunch);
Trials SoakTrials();

void PrintHeading();
void PrintRow(std::string_view what, double figure, double goal, std::string_view unit,
              std::string_view remark = "");

}  // namespace lumora::bench
