#include "drive/autopilot/autopilot.h"

#include "core/ui/ui_manager.h"
#include "drive/autopilot/route_planner.h"
#include "engine/render/display.h"
#include "engine/scene/lifecycle.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

using autopilot::kBeatSeconds;

constexpr int kShortestFrames = 3;  // Of a press, and of the pause after it.
constexpr int kMostBeatsBetweenLooks = 4;
constexpr int kTappingFinger = 1;

SteerSide LessonAskedFor() {
  const auto* lesson = TutorialManager::Instance().GetCurrentTutorial();
  if (!lesson || Time::scale() > 0 || MainCharacter::_this->isPause) return SteerSide::None;
  if (lesson->type == TUTORIAL_TYPE::MoveLeft) return SteerSide::Left;
  return lesson->type == TUTORIAL_TYPE::MoveRight ? SteerSide::Right : SteerSide::None;
}

bool RunGoesOn() {
  const MainCharacter* runner = MainCharacter::_this;
  return runner && runner->_isInited && !runner->IsDie();
}

bool CanSteer() {
  return TestInputClick::Instance && Time::scale() > 0 &&
         MainCharacter::_this->_varStartEffect.StartState ==
             MainCharacter::varStartEffect::kRunning;
}

}  // namespace

// It copies the game's random source, so that its own draws leave the game as it is.
Autopilot::Autopilot(Driver& driver) : driver_(driver), unsteadiness_(Random::Stream()) {}

void Autopilot::Play(double seconds) {
  if (Lifecycle::paused()) return driver_.Wait(seconds);
  endsAt_ = Time::realNow() + seconds - Driver::kFrameSeconds / 2;
  input::Steer(SteerSide::None);
  while (Playing()) TakeTurn();
}

bool Autopilot::Playing() const { return RunGoesOn() && Time::realNow() < endsAt_; }

void Autopilot::TakeTurn() {
  if (const SteerSide side = LessonAskedFor(); side != SteerSide::None) {
    return Hold(side, kBeatSeconds);
  }
  if (!CanSteer()) return driver_.Step();

  const autopilot::Move move = autopilot::PlanMove(collects);
  const bool soon = move.side != SteerSide::None && move.waitBeats < kMostBeatsBetweenLooks;
  if (!soon && UIManager::Instance().IsPanelOpen(UIPanelType::HitBoss)) return HitBoss();
  Rest(kBeatSeconds * std::min(move.waitBeats, kMostBeatsBetweenLooks));
  if (soon && CanSteer()) {
    Hold(move.side, kBeatSeconds * move.holdBeats);
  } else if (move.waitBeats == 0) {
    Pause();  // No way leads on.
  }
}

// A press is seen through even when the time is up: half a swerve is worse than none.
void Autopilot::Hold(SteerSide side, float gameSeconds) {
  if (!Playing()) return;
  input::Steer(side);
  ++presses_;
  const double until = Time::now() + gameSeconds;
  const float slip = unsteadiness_.Range(-1, 2) - 0.5f;  // In frames, rounding included.
  for (int frame = 0; RunGoesOn(); ++frame) {
    const bool done = Time::scale() == 0 || Time::now() >= until + slip * Time::delta();
    if (done && frame >= kShortestFrames) break;
    driver_.Step();
  }
  input::Steer(SteerSide::None);
  Pause();
}

// On the middle column, where a touch steers to neither side.
void Autopilot::HitBoss() {
  input::Press(kTappingFinger, Vec2(Display::width() / 2, Display::height() / 2));
  Pause();
  if (unsteadiness_.Range(-1, 2) > 0) driver_.Step();
  input::Release(kTappingFinger);
  Pause();
}

void Autopilot::Rest(float gameSeconds) {
  const double until = Time::now() + gameSeconds;
  while (Playing() && Time::scale() > 0 && Time::now() < until - Time::delta() / 2) driver_.Step();
}

// Also when the time is up, since the next turn at the game may follow at once.
void Autopilot::Pause() {
  for (int frame = 0; frame < kShortestFrames && RunGoesOn(); ++frame) driver_.Step();
}

}  // namespace lumora
