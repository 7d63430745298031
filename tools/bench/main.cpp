// lumora-bench: measures the real game and prints each figure beside its goal (docs/benchmark.md).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/bench.h"
#include "engine/base/log.h"

namespace lumora::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kMemoryGoal = 200;
constexpr const char* kMakeSave = "make-save";

// Only makes the list. Nothing is measured until a trial's run is called.
Trials AllTrials(const Stopwatch& sinceLaunch, bool soak) {
  Trials trials = FrameTrials();
  std::ranges::move(WaitTrials(sinceLaunch), std::back_inserter(trials));
  if (soak) std::ranges::move(SoakTrials(), std::back_inserter(trials));
  return trials;
}

// Answers whether it ran without an error line.
bool RunHere(const std::string& name, const fs::path& folder, const Stopwatch& sinceLaunch) {
  if (name == kMakeSave) Game::MakeSave(folder);
  // The soak trials are always in this list, because the parent process has already chosen what to
  // run.
  for (const Trial& trial : AllTrials(sinceLaunch, true)) {
    if (trial.name != name) continue;
    Game game(folder);
    trial.run(game);
  }
  // A trial that finishes still fails if an error was logged on the way.
  return log::ErrorCount() == 0;
}

// Starts this program afresh, as a player starts the game. Answers the most memory that it held,
// in megabytes, or nothing if it failed.
std::optional<double> RunInOwnProcess(const std::string& name, const fs::path& folder) {
  // Resolved to a full path, so that the program is found however it was called.
  const std::string program = fs::read_symlink("/proc/self/exe");
  // The child prints to the same output, and what waits in this buffer has to come before it.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The time of launch is passed on so that the child can count its own loading. A null in place
    // of --cpu simply ends the arguments early.
    execl(program.c_str(), program.c_str(), "--trial", name.c_str(), "--data-dir", folder.c_str(),
          "--launched", std::to_string(Stopwatch::NowMs()).c_str(),
          Stopwatch::countsProcessorTime ? "--cpu" : nullptr, nullptr);
    // Reached only if execl fails. It leaves without running the parent's exit handlers in the
    // child.
    _exit(EXIT_FAILURE);
  }
  // Not zero, so that a failed wait4 counts as a failed trial.
  int status = -1;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  // Linux gives ru_maxrss in units of 1024 bytes, so 200000 becomes 204.8 megabytes.
  if (status == 0) return usage.ru_maxrss * 1024 / 1e6;
  fmt::print("{} FAILED\n", name);
  return std::nullopt;
}

bool RunAll(const std::vector<std::string>& prefixes, bool soak) {
  std::string pattern = fs::temp_directory_path() / "lumora-bench-XXXXXX";
  // Replaces the X's in the pattern itself, so the folder's name can be read from it only
  // afterwards.
  if (!mkdtemp(pattern.data())) throw Fault("cannot make a temporary folder");
  const fs::path folder = pattern, save = folder / "save", copy = folder / "copy";

  double load = 0;
  getloadavg(&load, 1);
  fmt::print("540x960, high quality, {} time; {} cores, load average {:.1f}\n",
             Stopwatch::countsProcessorTime ? "processor" : "elapsed",
             sysconf(_SC_NPROCESSORS_ONLN), load);
  PrintHeading();
  bool sound = RunInOwnProcess(kMakeSave, save).has_value();
  std::pair<double, std::string> peak;
  const Stopwatch unused;
  // Only the names are used here, so the stopwatch does not matter. Naming any prefix brings in
  // the soak trials, so that they can be chosen without --soak.
  for (const Trial& trial : AllTrials(unused, soak || !prefixes.empty())) {
    const auto names = [&](const std::string& prefix) { return trial.name.starts_with(prefix); };
    if (!prefixes.empty() && std::ranges::none_of(prefixes, names)) continue;
    // Each trial gets a fresh copy of the save, so that none starts from what another wrote.
    fs::remove_all(copy);
    fs::copy(save, copy, fs::copy_options::recursive);
    const std::optional<double> megabytes = RunInOwnProcess(trial.name, copy);
    sound = sound && megabytes;
    // Pairs compare by memory first. A failed trial counts as 0 but still leaves its name, so an
    // empty name below means that no trial matched.
    peak = std::max(peak, {megabytes.value_or(0), trial.name});
  }
  fs::remove_all(folder);
  if (peak.second.empty()) throw Fault("no trial has such a name");
  PrintRow("peak memory", peak.first, kMemoryGoal, "MB", "in " + peak.second);
  return sound;
}

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  using namespace lumora;
  std::vector<std::string> prefixes;
  bool soak = false;
  std::string trial;
  std::filesystem::path folder;
  // Starts at once, but in a child process --launched replaces the start with the parent's time.
  Stopwatch sinceLaunch;
  CLI::App cli("Measures Lumora, and prints each figure beside its goal.");
  cli.add_option(
      "trials", prefixes,
      "Only those whose names begin so: update, draw, launch, screen, levels, tour, soak");
  cli.add_flag("--soak", soak, "Add an hour of endless play and 200 runs in a row");
  cli.add_flag("--cpu", Stopwatch::countsProcessorTime,
               "Count the processor time of all threads, not the time elapsed");
  // An empty group keeps an option out of the help text. These three are for the program's calls
  // to itself.
  cli.add_option("--trial", trial)->group("");
  cli.add_option("--data-dir", folder)->group("");
  cli.add_option("--launched", sinceLaunch.startMs)->group("");
  CLI11_PARSE(cli, argc, argv);

  log::SetFilter(log::Level::Error);
  // A value that the user has already set is kept, and the child processes inherit the result.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/0);
  try {
    const bool sound =
        trial.empty() ? bench::RunAll(prefixes, soak) : bench::RunHere(trial, folder, sinceLaunch);
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& fault) {
    fmt::print(stderr, "lumora-bench: {}\n", fault.what());
    return EXIT_FAILURE;
  }
}
