// The real game under a script: no window, no sound device, a virtual clock. Commands are lines of
// text and answers are JSON; each file of commands/ adds a few (see docs/driver.md).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/base/json.h"

namespace lumora {

class VirtualClock;

struct DriverOptions {
  LaunchOptions launch;
  std::string now;  // As "2026-03-04T12:00:00Z"; empty for the device's time.
  int width = 540;
  int height = 960;
};

// The words after a command's name. Asking for one that is not there is a Fault.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  std::string Word();
  double Number();
  double Seconds();  // Not negative.
  std::string Rest();
  bool empty() const { return rest_.find_first_not_of(' ') == rest_.npos; }

 private:
  std::string_view rest_;
};

// One for the life of the process. Its end is a normal quit.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 30;

  // A command answers its own members, or null, and throws to fail.
  using Command = Json (*)(Driver&, Arguments&);
  static bool Register(const char* name, Command command);

  // Loaded, and no longer under the loading screen.
  static bool GameLoaded();

  struct FrameCosts {
    int64_t frames = 0;
    std::vector<double> updateMs, drawMs;
    int triangles = 0, drawCalls = 0;
  };

  explicit Driver(const DriverOptions& options);
  ~Driver();

  Json Execute(std::string_view line);

  // In the background, time passes but the game gets no frames.
  void Step();
  void Wait(double seconds);
  // Answers whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  void Skip(double seconds);
  void Draw();

  bool drawEveryFrame = false;
  FrameCosts costs;

 private:
  std::shared_ptr<VirtualClock> clock_;
  std::unique_ptr<Application> application_;
  double unplayedSeconds_ = 0;
};

#define LUMORA_DRIVE_COMMAND(name, function)                \
  [[maybe_unused]] static const bool registered##function = \
      ::lumora::Driver::Register(name, function)

}  // namespace lumora
