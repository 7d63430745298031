// The one place where the engine, the platform and the game are wired together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/signal.h"

namespace lumora {

class DataFolder;

struct LaunchOptions {
  std::filesystem::path dataDir;  // Empty for the user's own.
  std::optional<uint64_t> seed;   // None for a different game each time.
  std::string firstScene = "Boot";
  // Under a script there is no window and no sound, and nothing waits for a person.
  bool scripted = false;
};

// One for the life of the process. Whoever makes it supplies the frames and the input.
class Application {
 public:
  // Throws a Fault, worded for the player, when the game cannot start.
  explicit Application(const LaunchOptions& options);
  // Raises the quit notice, so the game saves.
  ~Application();

  void Frame(double realSeconds);

  // Raised once the first scene stands. Tools that only some programs link join in here.
  static Signal<const LaunchOptions&>& OnLaunched();

 private:
  std::unique_ptr<DataFolder> dataFolder_;
};

}  // namespace lumora
