// A player with no plan. It acts only through driver commands and writes each down before it is
// carried out, so that the script replays the launch even when the game has crashed.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/random.h"

namespace lumora {

class Driver;

class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed, const std::filesystem::path& script);

  // One action, and a look at the game after it. Throws a Fault that says what is wrong.
  void Act();
  // It has been away from both run and hub for a while. Quitting now could hide a dead end.
  bool adrift() const;

 private:
  struct Control {
    std::string path;
    glm::ivec2 middle;
  };
  struct Habit {
    void (Monkey::*action)();
    int inMenus, inRun;  // Weights.
  };

  Json Do(const std::string& command);
  void Look();
  void ActAtRandom();
  void SeekWayOn();

  void TapControl();
  void TapTwice();
  void TapTwoControls();
  void TapBlindly();
  void PressOrLift();
  void Drag();
  void Steer();
  void Autoplay();
  void Idle();
  void LeaveAndReturn();
  void SkipHours();
  void ChooseVideoEnding();
  void DrawFrame();

  void TapAt(glm::ivec2 point);
  void Wait(float seconds);
  void Settle();
  glm::ivec2 AnyPoint();
  // Any point when there is no control. The less a control has been tried, the likelier it is.
  glm::ivec2 AnyControl();
  bool Chance(float share) { return random_.Value() < share; }

  Driver& driver_;
  RandomStream random_;
  std::ofstream script_;
  std::vector<Control> controls_;
  std::map<std::string, int> tries_;
  bool playsWell_ = false;
  bool draws_ = false;
  bool running_ = false;  // The runner has moved on since the last look.
  double runnerZ_ = 0;
  bool fingerDown_ = false;
  int actionsAdrift_ = 0;  // Since the game was last seen running or at a usable hub.
};

}  // namespace lumora
