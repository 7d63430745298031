/*
 * Starts the whole game under a driver, sends it commands and reads its state and event log.
 * Commands go through `Do`, which turns a failed one into a `Fault`, so a test does not carry on
 * from a step that did not happen. Where a test needs several launches, each runs in a forked
 * child: the data folder carries the save and the clock across, and the exit status carries the
 * verdict.
 */
#include "support/play_test.h"

#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "data/save/player_record.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace lumora {
namespace {

constexpr double kLongestBoot = 20;
constexpr double kConsentFade = 0.25;  // What is left of it when the loading screen has gone.
constexpr double kScreenAnimation = 0.5;
constexpr const char* kClockFile = "clock-at-quit";

// A passed check leaves no result.
int CountResults() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

}  // namespace

PlayTest::PlayTest() {
  options.launch.dataDir = folder.path();
  options.launch.seed = 1;
  options.now = kLaunchTime;
}

void PlayTest::LaunchPastTutorial(const std::function<void()>& editSave) {
  Launch([&] {
    Player().FinishTutorialLevel = true;
    for (auto& step : Player().tutorialCompleteData) step.isComplete = true;
    // Runs after the lessons are marked complete, so a test can open some of them again.
    if (editSave) editSave();
  });
}

void PlayTest::StartDriver() {
  // Listens before the driver exists, so errors logged while it starts also fail the test.
  observer_ = log::AddObserver([this](log::Level level, std::string_view line) {
    const auto expected = [&](const std::string& text) { return line.find(text) != line.npos; };
    if (level == log::Level::Error && std::ranges::none_of(expectedErrors_, expected)) {
      ADD_FAILURE() << "unexpected error line: " << line;
    }
  });
  driver = std::make_unique<Driver>(options);
}

void PlayTest::Launch(const std::function<void()>& editSave) {
  StartDriver();
  // With another first scene there is no loading to wait for; `editSave` is not called then.
  if (options.launch.firstScene != LaunchOptions().firstScene) return;
  if (editSave) {
    driver->WaitUntil([] { return SaveGame::_this && SaveGame::_this->IsLoaded(); }, kLongestBoot);
    editSave();
  }
  if (!driver->WaitUntil([this] { return State()["loaded"].AsBool(); }, kLongestBoot)) {
    throw Fault("the game did not load");
  }
  Wait(kConsentFade);
}

void PlayTest::Quit() {
  // The driver goes first, while the observer still listens, so errors logged during the quit are
  // caught.
  driver.reset();
  log::RemoveObserver(observer_);
}

void PlayTest::InOwnProcess(const std::function<void()>& launch) {
  // Output still in the buffers would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The child inherits the parent's results, so only those added from here on count against this
    // launch.
    const int earlierFailures = CountResults();
    try {
      launch();
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
    // If the launch has already quit the game, no time is written, and the parent keeps the one it
    // had.
    if (driver) WriteFile(folder.path() / kClockFile, DateTime::UtcNow().ToString());
    Quit();
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();  // _exit would skip it.
#endif
    // Skips destructors and exit handlers, which belong to the parent; hence the flush by hand
    // above.
    _exit(CountResults() > earlierFailures);
  }
  int status = -1;
  waitpid(child, &status, 0);
  // This is the raw wait status: a child that exits with 1 shows as 256, while one killed by a
  // signal shows the signal's number in the low bits.
  if (status != 0) throw Fault(fmt::format("a launch failed with status {}", status));
  const auto clockFile = folder.path() / kClockFile;
  options.now = ReadFile(clockFile).value_or(options.now);
  // A file left behind would give its old time to a later launch that writes none.
  std::filesystem::remove(clockFile);
}

Json PlayTest::Do(const std::string& command) {
  Json answer = driver->Execute(command);
  if (!answer["ok"].AsBool()) throw Fault(command + ": " + answer["error"].AsString());
  return answer;
}

void PlayTest::Tap(const std::string& path) {
  Do("tap " + path);
  Wait(kScreenAnimation);
}

std::string PlayTest::Window() {
  const Json window = State()["window"];
  return window.IsNull() ? "" : window.AsString();
}

bool PlayTest::HasPanel(std::string_view name) {
  const Json state = State();
  return std::ranges::any_of(state["panels"].items(),
                             [&](const Json& panel) { return panel.AsString() == name; });
}

void PlayTest::AwaitWindow(const std::string& name, double seconds) {
  if (!driver->WaitUntil([&] { return Window() == name; }, seconds)) {
    throw Fault("the window " + name + " did not open: " + State().Dump());
  }
  Wait(kScreenAnimation);
}

void PlayTest::AwaitPanel(const std::string& name, double seconds) {
  if (!driver->WaitUntil([&] { return HasPanel(name); }, seconds)) {
    throw Fault("the panel " + name + " did not open: " + State().Dump());
  }
  Wait(kScreenAnimation);
}

Json PlayTest::FindShown(std::string_view path) {
  const Json ui = Do("ui");
  for (const Json& item : ui["items"].items()) {
    // A plain suffix match, and the first hit wins: "Button" also fits "Menu/BigButton", while
    // "/Button" does not.
    if (item["path"].AsString().ends_with(path)) return item;
  }
  return {};
}

bool PlayTest::Shows(std::string_view path) { return !FindShown(path).IsNull(); }

std::string PlayTest::TextOf(std::string_view path) {
  const Json item = FindShown(path);
  if (item.IsNull()) throw Fault(fmt::format("nothing is shown at '{}'", path));
  // An object without text gives an empty string; only a missing object is an error.
  return item["text"].IsNull() ? "" : item["text"].AsString();
}

std::vector<Json> PlayTest::Events(std::string_view name) const {
  std::vector<Json> found;
  // The file is read anew on each call and lies in the shared folder, so it can hold events of
  // earlier launches too. No file means no events.
  std::istringstream lines(ReadFile(folder.path() / "events.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const Json event = Json::Parse(line);
    if (event["name"].AsString() == name) found.push_back(event["data"]);
  }
  return found;
}

}  // namespace lumora
