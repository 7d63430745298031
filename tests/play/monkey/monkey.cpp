/*
 * Plays the game by weighted random actions and throws a Fault as soon as something looks wrong.
 * Act performs one action and then Look reads the game's state, checks it and gathers the controls
 * that the next action may tap. Look also counts how long the game has gone without a moving run
 * or a usable hub. That count switches Act from random habits to a patient search for a way on,
 * and ends in a Fault if the search finds none. Actions go through Do, which writes the command to
 * the script first, and their chances come from one seeded stream, so adding or moving a draw
 * changes what a seed plays.
 */
#include "play/monkey/monkey.h"

#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "play/monkey/soundness.h"

namespace lumora {
namespace {

// Adrift for this long, the monkey starts trying every control in turn; at the second figure the
// game is held to have no way on.
constexpr int kActionsBeforeSeeking = 120;
constexpr int kActionsBeforeStuck = 500;
constexpr float kMuddleGrace = 1;  // Seconds for a change of screens to finish.
constexpr float kLongestSkipHours = 240;
// Of launches. The autopilot and the rasteriser each cost more than all the rest.
constexpr float kShareThatPlaysWell = 0.25f;
constexpr float kShareThatDraws = 0.1f;
// The driver's taps are finger 0 and the autopilot's are finger 1.
constexpr int kLingeringFinger = 2;
// Used for a quick press and lift beside the driver's own tap, so that two fingers can act in one
// frame.
constexpr int kSecondFinger = 3;

}  // namespace

Monkey::Monkey(Driver& driver, uint64_t seed, const std::filesystem::path& script)
    : driver_(driver), random_(seed), script_(script) {
  // Drawn once and kept for the monkey's whole life.
  playsWell_ = Chance(kShareThatPlaysWell);
  draws_ = Chance(kShareThatDraws);
}

// True from the 31st action adrift, as 120 / 4 is 30. That is well before the search for a way on
// begins.
bool Monkey::adrift() const { return actionsAdrift_ > kActionsBeforeSeeking / 4; }

void Monkey::Act() {
  // Counted before the comparison, so the 121st action adrift is the first to seek. Look sets the
  // count back to 0.
  if (++actionsAdrift_ > kActionsBeforeSeeking) {
    SeekWayOn();
  } else {
    ActAtRandom();
  }
  Look();
}

Json Monkey::Do(const std::string& command) {
  // endl flushes the line to the file before the command runs; a plain newline could be lost in a
  // crash.
  script_ << command << std::endl;
  Json answer = driver_.Execute(command);
  if (!answer["ok"].AsBool()) throw Fault(command + ": " + answer["error"].AsString());
  return answer;
}

void Monkey::Look() {
  // Asked of the driver directly and not through Do, so looking adds nothing to the script. The
  // Wait below does go through Do, because it moves the game on.
  const Json state = driver_.Execute("state");
  if (state["errors"].AsInt() > 0) throw Fault("an error was logged: " + state.Dump());
  // While the game loads, the controls stay as they were and the count goes on rising. Once it
  // reaches 500 this return is no longer taken, so a load that does not end is not waited for
  // endlessly.
  if (!state["loaded"].AsBool() && actionsAdrift_ < kActionsBeforeStuck) return;
  CheckRecord();
  if (!FindMuddle().empty()) {
    Wait(kMuddleGrace);
    if (!FindMuddle().empty()) throw Fault(FindMuddle() + ": " + state.Dump());
  }

  controls_.clear();
  const Json ui = driver_.Execute("ui");
  for (const Json& item : ui["items"].items()) {
    CheckText(item["path"].AsString(), item["text"].AsString());
    if (!item["tappable"].AsBool()) continue;
    const auto& rect = item["rect"].items();
    // The rect holds x, y, width and height. An x of 100 and a width of 51 give a middle of 125.
    const glm::ivec2 middle(rect[0].AsInt() + rect[2].AsInt() / 2,
                            rect[1].AsInt() + rect[3].AsInt() / 2);
    controls_.push_back({item["path"].AsString(), middle});
  }

  const std::string window = state["window"].IsNull() ? "" : state["window"].AsString();
  const double z = state["runner"]["z"].AsDouble();
  // The exchange stands first so that runnerZ_ is updated at each look that gets here. After the
  // && it would be skipped outside a run, and the next comparison would use an old position.
  running_ = std::exchange(runnerZ_, z) < z && window == "InGame" && state["playing"].AsBool();
  if (running_ || AtUsableHub(state, ui)) actionsAdrift_ = 0;

  // Tested after the reset above, so an action that leads on at the last moment still counts.
  if (actionsAdrift_ >= kActionsBeforeStuck) throw Fault("nothing leads on: " + state.Dump());
}

void Monkey::ActAtRandom() {
  // The first weight is for menus and the second for a run. They need not add up to a round
  // figure: Autoplay has 450 of 986 in a run and 10 of 1003 in menus.
  static constexpr Habit kHabits[] = {
      {&Monkey::TapControl, 600, 200},   {&Monkey::TapTwice, 70, 40},
      {&Monkey::TapTwoControls, 50, 30}, {&Monkey::TapBlindly, 70, 40},
      {&Monkey::PressOrLift, 30, 30},    {&Monkey::Drag, 60, 30},
      {&Monkey::Steer, 10, 70},          {&Monkey::Autoplay, 10, 450},
      {&Monkey::Idle, 50, 50},           {&Monkey::LeaveAndReturn, 15, 25},
      {&Monkey::SkipHours, 10, 5},       {&Monkey::ChooseVideoEnding, 25, 10},
      {&Monkey::DrawFrame, 3, 6},
  };
  const auto weight = running_ ? &Habit::inRun : &Habit::inMenus;
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.*weight;
  int draw = random_.Range(0, total);
  for (const Habit& habit : kHabits) {
    // Takes each weight off the draw until it falls below zero. In menus a draw of 650 leaves 50
    // after TapControl and -20 after TapTwice, so TapTwice is done. The draw is less than the
    // total, so one habit is always found.
    if ((draw -= habit.*weight) < 0) return (this->*habit.action)();
  }
}

// Patiently, with no finger left down and videos that complete.
void Monkey::SeekWayOn() {
  // Sent once, on the first action of the search, to replace any other ending chosen earlier.
  if (actionsAdrift_ == kActionsBeforeSeeking + 1) Do("video complete");
  if (fingerDown_) PressOrLift();
  TapAt(Chance(0.1f) ? AnyPoint() : AnyControl());
  Do("autoplay 0.6");
  Wait(0.6f);
}

void Monkey::TapControl() {
  TapAt(AnyControl());
  Settle();
}

// The second tap lands on whatever the first has put there.
void Monkey::TapTwice() {
  const glm::ivec2 point = AnyControl();
  TapAt(point);
  Wait(random_.Range(0.f, 0.4f));
  TapAt(point);
  Settle();
}

// In the same frame, or one hard upon the other.
void Monkey::TapTwoControls() {
  const glm::ivec2 point = AnyControl();
  if (Chance(0.5f)) {
    Do(fmt::format("press {} {} {}", kSecondFinger, point.x, point.y));
    Do(fmt::format("lift {}", kSecondFinger));
  } else {
    TapAt(point);
  }
  // Look has not run since the first tap, so this control comes from the same list and may be gone
  // by now.
  TapControl();
}

void Monkey::TapBlindly() {
  TapAt(AnyPoint());
  Settle();
}

// This finger stays down through the actions that follow.
void Monkey::PressOrLift() {
  fingerDown_ = !fingerDown_;
  if (fingerDown_) {
    const glm::ivec2 point = AnyControl();
    Do(fmt::format("press {} {} {}", kLingeringFinger, point.x, point.y));
  } else {
    Do(fmt::format("lift {}", kLingeringFinger));
  }
  Wait(0.1f);
}

void Monkey::Drag() {
  const glm::ivec2 from = Chance(0.5f) ? AnyControl() : AnyPoint();
  const glm::ivec2 to = AnyPoint();
  Do(fmt::format("drag {} {} {} {} {:.2f}", from.x, from.y, to.x, to.y, random_.Range(0.f, 0.5f)));
  Settle();
}

void Monkey::Steer() {
  Do(Chance(0.5f) ? "hold left" : "hold right");
  Wait(random_.Range(0.f, 1.f));
  // One time in ten the direction stays held into the actions that follow.
  if (Chance(0.9f)) Do("release");
}

void Monkey::Autoplay() {
  // A monkey that does not play well still gets the autopilot one time in twenty.
  if (!playsWell_ && Chance(0.95f)) return Steer();
  // The lingering finger is lifted first, so that it does not interfere with the autopilot's.
  if (fingerDown_) PressOrLift();
  Do(fmt::format("autoplay {}", random_.Range(1, Chance(0.2f) ? 40 : 6)));
}

void Monkey::Idle() { Wait(random_.Range(0.5f, Chance(0.1f) ? 12.f : 3.f)); }

void Monkey::LeaveAndReturn() {
  Do("pause");
  // Here the hours pass while the game is paused, unlike when SkipHours is drawn by itself.
  if (Chance(0.4f)) SkipHours();
  Do("resume");
  Settle();
}

// Mostly minutes or a few hours, now and then more than a week.
void Monkey::SkipHours() {
  // The fifth power keeps most skips short. A draw of 0.25 gives about 14 minutes, 0.5 gives 7.5
  // hours and 0.95 nearly 8 days.
  const float hours = kLongestSkipHours * std::pow(random_.Value(), 5.f);
  Do(fmt::format("skip {}", int(hours * 3600)));
  Settle();
}

void Monkey::ChooseVideoEnding() {
  // Complete is listed twice and so comes up two times in five.
  static constexpr std::array kEndings{"complete", "complete", "close", "fail", "page"};
  Do(fmt::format("video {}", kEndings[random_.Range(0, int(kEndings.size()))]));
}

void Monkey::DrawFrame() {
  if (!draws_) return TapControl();
  Do("draw on");
  Wait(0.03f);
  Do("draw off");
}

void Monkey::TapAt(glm::ivec2 point) { Do(fmt::format("tapat {} {}", point.x, point.y)); }

void Monkey::Wait(float seconds) { Do(fmt::format("wait {:.2f}", seconds)); }

// Often too soon for a screen to have finished moving.
void Monkey::Settle() {
  if (Chance(0.8f)) Wait(random_.Range(0.f, 0.7f));
}

glm::ivec2 Monkey::AnyPoint() {
  const int x = random_.Range(0, Display::width());
  return {x, random_.Range(0, Display::height())};
}

glm::ivec2 Monkey::AnyControl() {
  if (controls_.empty()) return AnyPoint();
  const auto draw = [this] { return &controls_[random_.Range(0, int(controls_.size()))]; };
  const Control* chosen = draw();
  // Of two random controls the less tried one wins, and on a tie the first. The counts are kept by
  // path and outlive controls_, which each look rebuilds; a path not met before starts at 0.
  if (const Control* other = draw(); tries_[other->path] < tries_[chosen->path]) chosen = other;
  ++tries_[chosen->path];
  return chosen->middle;
}

}  // namespace lumora
