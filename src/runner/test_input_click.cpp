/*
 * Merges the on-screen buttons and touches on the bare screen into one pressed flag per side, and
 * turns those flags into a signed sideways step. Both sources end in Press, which ignores a closed
 * side; a frame with no finger left down clears both sides. Each Update follows the lessons before
 * it reads the touches, so a side opened by a finished lesson can take a press in the same frame.
 * The two sides share one press time.
 */
#include "runner/test_input_click.h"

#include "core/game_mode.h"
#include "core/ui/cool_down_button.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/lifecycle.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_dispatch.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

bool Learnt(TUTORIAL_TYPE lesson) {
  return TutorialManager::Instance().GetTutorialCompleteByType(lesson);
}

// Endless mode can be found before the first level has been tried, and it has no lessons.
bool InFirstLevel() { return InLevelMode() && Player()._current_level_mode_lvl == 0; }

}  // namespace

LUMORA_COMPONENT(TestInputClick);

void TestInputClick::Describe(Fields& f) {
  f("left", left_.button)("leftBtnOn", left_.released)("leftBtnOff", left_.held);
  f("right", right_.button)("rightBtnOn", right_.released)("rightBtnOff", right_.held);
  f("MaxDelta", MaxDelta)("MinDelta", MinDelta)("Time2MaxDelta", Time2MaxDelta);
}

void TestInputClick::Awake() {
  Instance = this;
  for (Side* side : {&left_, &right_}) {
    side->button->OnPointerDownEvt.Add(this, [this, side] { Press(*side); });
    side->button->OnPointerUpEvt.Add(this, [this, side] { Release(*side); });
    PrepareLesson(*side);
  }
  // Both sides are let go whatever the flag says, so a press cannot carry on through a pause that
  // swallowed its release.
  Lifecycle::onPause.Add(this, [this](bool) { ReleaseBoth(); });
}

// A learnt lesson needs no listener. An unlearnt one closes its side in the first level; elsewhere
// the side stays open while the listener waits.
void TestInputClick::PrepareLesson(Side& side) {
  if (Learnt(side.lesson)) return;
  side.awaitsLesson = true;
  EventCenter::Register(side.lessonBegins, this, side.startLesson);
  if (InFirstLevel()) SetOpen(side, false);
}

void TestInputClick::Update() {
  FollowLessons();
  ReadTouches();
}

// A lesson that a death cut short comes again, so its listener stays until it is complete.
void TestInputClick::FollowLessons() {
  for (Side* side : {&left_, &right_}) {
    if (!side->awaitsLesson || !Learnt(side->lesson)) continue;
    side->awaitsLesson = false;
    EventCenter::UnRegister(side->lessonBegins, this, side->startLesson);
    // Both sides open once neither awaits its lesson; until then the finished side's partner is
    // left as it is.
    if (left_.awaitsLesson || right_.awaitsLesson) continue;
    SetOpen(left_, true);
    SetOpen(right_, true);
  }
}

void TestInputClick::ReadTouches() {
  const std::span<const Touch> touches = input::Touches();
  // all_of is also true for an empty list, so a frame without touches releases both sides.
  if (std::ranges::all_of(touches, &Touch::lifted)) return ReleaseBoth();
  // A half-screen press needs exactly one touch, in the frame it begins and off the UI. A touch on
  // the exact middle presses neither side.
  if (touches.size() != 1) return;
  const Touch& touch = touches.front();
  if (touch.phase != TouchPhase::Began) return;
  if (ui::IsOverUi(touch)) return;
  const float halfScreenWidth = float(Display::width() / 2);
  if (touch.position.x < halfScreenWidth) OnLeftDown();
  if (touch.position.x > halfScreenWidth) OnRightDown();
}

void TestInputClick::Press(Side& side) {
  if (!side.canClick) return;
  SetPressed(side, true);
  // Restarts the ease for both sides: pressing right while left is held takes the step back to its
  // smallest.
  startPressTime = Time::now();
  ShowHint(side, false);
  const auto* lesson = TutorialManager::Instance().GetCurrentTutorial();
  if (lesson && lesson->type == side.lesson) EventCenter::BroadCast(side.lessonAnswered);
}

void TestInputClick::Release(Side& side) {
  if (side.canClick) SetPressed(side, false);
}

void TestInputClick::ReleaseBoth() {
  SetPressed(left_, false);
  SetPressed(right_, false);
}

// A lesson once learnt is not given again, so nothing else would open its side for the next try.
void TestInputClick::Reset() {
  ReleaseBoth();
  for (Side* side : {&left_, &right_}) {
    ShowHint(*side, false);
    // The side that closes again is one in the first level whose lesson is neither learnt nor
    // begun.
    SetOpen(*side, Learnt(side->lesson) || side->introduced || !InFirstLevel());
  }
}

void TestInputClick::SetPressed(Side& side, bool pressed) {
  // The exchange stores the new state and yields the old one; if they match, the sprite needs no
  // change.
  if (std::exchange(side.pressed, pressed) == pressed) return;
  side.button->object()->At<Image>("")->sprite = pressed ? side.held : side.released;
}

void TestInputClick::SetOpen(Side& side, bool open) {
  side.canClick = open;
  side.button->object()->SetActive(open);
}

void TestInputClick::ShowHint(Side& side, bool shown) {
  Object& button = *side.button->object();
  button.At<Animator>("")->SetEnabled(shown);
  button.At("Lesson")->SetActive(shown);
  button.SetLocalScale(Vec3(1));
}

void TestInputClick::StartMoveLeftTutorial() {
  SetOpen(left_, true);
  SetOpen(right_, true);
  ShowHint(left_, true);
  left_.introduced = true;
}

void TestInputClick::StartMoveRightTutorial() {
  SetOpen(right_, true);
  ShowHint(right_, true);
  right_.introduced = true;
}

// With the default fields, 0.1 s is half of the time, and the cubic ease gives 1 - 0.5^3 = 0.875,
// so a step of 0.0875. At 0 s the ease gives 0, which is raised to MinDelta.
float TestInputClick::DeltaAfter(float seconds) const {
  const float delta = MaxDelta * Eased(Ease::OutCubic, Clamp01(seconds / Time2MaxDelta));
  return std::min(std::max(delta, MinDelta), MaxDelta);
}

float TestInputClick::GetDelta() const {
  if (!left_.pressed && !right_.pressed) return 0;
  const float delta = DeltaAfter(float(Time::now() - startPressTime));
  return left_.pressed ? -delta : delta;
}

}  // namespace lumora
