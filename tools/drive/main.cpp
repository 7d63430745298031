// lumora-drive: a command a line on standard input, an answer a line on standard output.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "engine/scene/lifecycle.h"

// Builds one Driver from the options and feeds it input lines until a quit is requested or input
// ends; an escaping exception makes the exit code 1.
int main(int argc, char** argv) {
  using namespace lumora;
  DriverOptions options;
  uint64_t seed = 1;
  // Starts from the defaults, so omitting --size keeps 540 by 960.
  std::pair size{options.width, options.height};
  CLI::App cli("Plays Lumora under a script.");
  cli.add_option("--data-dir", options.launch.dataDir, "The save's folder")->required();
  cli.add_option("--seed", seed, "The random seed");
  cli.add_option("--now", options.now, "The time at launch, as 2026-03-04T12:00:00Z");
  cli.add_option("--size", size, "The picture, as 540x960")
      ->delimiter('x')
      ->check(CLI::Range(16, 8192));
  cli.add_option("--scene", options.launch.firstScene, "Start in another scene than the boot");
  CLI11_PARSE(cli, argc, argv);
  options.launch.seed = seed;
  std::tie(options.width, options.height) = size;

  try {
    Driver driver(options);
    // Quit is tested before reading, so a quitting command never leaves the loop waiting for
    // another line.
    for (std::string line; !Lifecycle::quitRequested() && std::getline(std::cin, line);) {
      // The flush lets a script on a pipe read each answer before sending more.
      std::cout << driver.Execute(line).Dump() << std::endl;
    }
  } catch (const std::exception& fault) {
    std::cerr << "lumora-drive: " << fault.what() << '\n';
    return 1;
  }
  // The driver is already destroyed here, its normal quit done.
  return Lifecycle::exitCode();
}
