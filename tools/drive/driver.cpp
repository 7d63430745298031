/*
 * Runs the game from lines of text on a clock that moves only when it is told to. Execute splits a
 * line with Arguments, finds the command under its first word in a shared table and turns the
 * result or the exception into a JSON answer. Commands let time pass through Step, Wait and
 * WaitUntil, which play frames of a fixed length, or through Skip, which moves the clock alone and
 * saves the seconds for the next frame. Step and Draw also gather the costs that a command can
 * collect.
 */
#include "drive/driver.h"

#include <map>

#include "core/boot/loading_control.h"
#include "core/game_manager_conrol.h"
#include "drive/stopwatch.h"
#include "engine/base/clock.h"
#include "engine/base/date_time.h"
#include "engine/base/node.h"
#include "engine/render/display.h"
#include "engine/render/render.h"
#include "engine/scene/lifecycle.h"

namespace lumora {
namespace {

// An hour of frames; a script that never asks for figures must not grow without bound. Beyond it,
// only a new worst frame is kept.
constexpr size_t kMostSamples = 30 * 3600;

// The table is made at its first use, so commands can register from static initialisers in
// whatever order the files come.
std::map<std::string, Driver::Command>& Commands() {
  static std::map<std::string, Driver::Command> commands;
  return commands;
}

void Measure(std::vector<double>& samples, const std::function<void()>& work) {
  const Stopwatch stopwatch;
  work();
  const double spent = stopwatch.ElapsedMs();
  if (samples.size() < kMostSamples) return samples.push_back(spent);
  samples.back() = std::max(samples.back(), spent);
}

// A given time is taken as local and converted to UTC. An empty one means the present, which has
// to be read before the virtual clock is installed.
int64_t WallTicksAt(const std::string& now) {
  if (now.empty()) return Clock::Get().WallTicks();
  const std::optional<DateTime> time = DateTime::Parse(now);
  if (!time) throw Fault(fmt::format("'{}' is not a date and time", now));
  return (time->ToUtc() - DateTime::UnixEpoch()).ticks();
}

}  // namespace

std::string Arguments::Word() {
  if (empty()) throw Fault("an argument is missing");
  rest_.remove_prefix(rest_.find_first_not_of(' '));
  // The space after the word stays in the rest, and the next call skips it.
  const std::string word(rest_.substr(0, rest_.find(' ')));
  rest_.remove_prefix(word.size());
  return word;
}

double Arguments::Number() {
  const Node word = Word();
  if (!word.IsNumber() || !std::isfinite(word.Number())) {
    throw Fault(fmt::format("'{}' is not a number", word.Text()));
  }
  return word.Number();
}

double Arguments::Seconds() {
  constexpr double kCentury = 100 * 365 * 86400.0;
  const double seconds = Number();
  if (seconds < 0 || seconds > kCentury) throw Fault("the time is out of range");
  return seconds;
}

// Spaces inside are kept and those at both ends dropped, so a path may contain them. At least one
// word is required, and nothing is left for later reads.
std::string Arguments::Rest() {
  std::string text = Word();
  text += std::exchange(rest_, {});
  return text.erase(text.find_last_not_of(' ') + 1);
}

// The answer is false if the name is taken, and the earlier command then stays.
bool Driver::Register(const char* name, Command command) {
  return Commands().emplace(name, command).second;
}

// There is no loading screen when the script starts in the scene "Game".
bool Driver::GameLoaded() {
  const LoadingControl* loading = LoadingControl::Instance;
  return GameManagerConrol::LoadComplete && (!loading || loading->_loadingComplete);
}

Driver::Driver(const DriverOptions& options)
    : clock_(std::make_shared<VirtualClock>(WallTicksAt(options.now))) {
  // The clock and the display must be in place before the application is built, so that its start
  // already uses them.
  Clock::Install(clock_);
  Display::UseOffscreen(options.width, options.height);
  LaunchOptions launch = options.launch;
  launch.scripted = true;
  application_ = std::make_unique<Application>(launch);
}

Driver::~Driver() = default;

Json Driver::Execute(std::string_view line) {
  try {
    // Lines that end in a carriage return and a line feed would otherwise leave the return stuck
    // to the last argument.
    Arguments arguments(line.substr(0, line.find('\r')));
    const std::string name = arguments.empty() ? "" : arguments.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw Fault(fmt::format("unknown command '{}'", name));
    const Json result = command->second(*this, arguments);
    Json answer = Json::Object({{"ok", true}});
    // A command with nothing to tell returns an empty value, and the answer is then just "ok".
    if (result.IsObject()) {
      for (const auto& [key, value] : result.members()) answer.Set(key, value);
    }
    return answer;
  } catch (const std::exception& fault) {
    return Json::Object({{"ok", false}, {"error", fault.what()}});
  }
}

void Driver::Step() {
  // Time passes before the check for a pause, so it is not lost but waits in unplayedSeconds_.
  Skip(kFrameSeconds);
  if (Lifecycle::paused() || Lifecycle::quitRequested()) return;
  ++costs.frames;
  Measure(costs.updateMs, [this] { application_->Frame(std::exchange(unplayedSeconds_, 0)); });
  if (drawEveryFrame) Measure(costs.drawMs, [this] { Draw(); });
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The small amount taken off absorbs rounding errors: 3.0000000001 frames become 3 and not 4.
  // The condition is tested before each step and once after the last, so with 0 seconds it is
  // tested without playing a frame.
  for (auto left = int64_t(std::ceil(seconds / kFrameSeconds - 1e-6)); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Skip(double seconds) {
  clock_->Advance(seconds);
  unplayedSeconds_ += seconds;
}

void Driver::Draw() {
  render::DrawFrame();
  // The highest figures since the costs were last collected are kept, not those of the latest
  // frame.
  costs.triangles = std::max(costs.triangles, render::LastStats().triangles);
  costs.drawCalls = std::max(costs.drawCalls, render::LastStats().drawCalls);
}

}  // namespace lumora
