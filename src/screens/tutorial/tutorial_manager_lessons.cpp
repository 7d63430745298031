// The lessons of a run: volumes on the road start them, and the control being taught ends them.
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/time_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "runner/main_character.h"
#include "screens/tutorial/tutorial_event.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;

constexpr float kLessonSeconds = 5;
// At this scale, five real seconds pass as one second of game time.
constexpr float kSlowScale = 0.2f;
constexpr float kSteeringPracticeSeconds = 1;

}  // namespace

void TutorialManager::CheckTutorialTrigger(Collider& colide) {
  const auto teachSteering = [this](TUTORIAL_TYPE lesson, EventTypes begins) {
    if (!IsDue(lesson)) return;
    EventCenter::BroadCast(begins);
    StartTutorial(lesson);
    // Must follow StartTutorial, which may set the slow scale: the last call wins, and the game
    // stands still until the player steers.
    Time::SetScale(0);
  };
  const Object& volume = *colide.object();
  if (volume.tag == "InvincibleIns") {
    // This volume starts the lesson, and the "InvinciblePause" one stops time only if the lesson
    // is still due when the runner gets there.
    StartTutorial(UseInvincible);
  } else if (volume.tag == "InvinciblePause" && IsDue(UseInvincible)) {
    Time::SetScale(0);
  } else if (volume.tag == "SlowIns" && IsDue(UseTimeShift)) {
    StartTutorial(UseTimeShift);
    Time::SetScale(0);
  } else if (volume.tag == "TutorialEvent") {
    // The component is used unchecked, so a volume with this tag must carry one. States other than
    // the three below start nothing.
    switch (volume.At<TutorialEvent>("")->StateTutorial) {
      case SaveGame::StateTutorial::TurnRightAtPlatform:
        return teachSteering(MoveRight, EventTypes::MoveRightBegin);
      case SaveGame::StateTutorial::TurnLeftAtPlatform:
        return teachSteering(MoveLeft, EventTypes::MoveLeftBegin);
      case SaveGame::StateTutorial::Jump:
        return StartTutorial(Jump);
    }
  }
}

void TutorialManager::StartTutorial(TUTORIAL_TYPE type) {
  // IsDue is asked first because SwitchTo would end the step on screen even for a lesson that is
  // not due. This way, crossing an old volume disturbs nothing.
  if (!IsDue(type) || !SwitchTo(type)) return;
  ShowText(kLessonSeconds);
  if (currentTutorial->needSlow) Time::SetScale(kSlowScale);
  if (type == UseTimeShift) EventCenter::BroadCast(EventTypes::TutorialShowTimeShift);
  if (type == UseInvincible) EventCenter::BroadCast(EventTypes::TutorialShowInvincible);
  ListenForAnswer();
}

void TutorialManager::ListenForAnswer() {
  using Self = TutorialManager;
  // Registered under `this`, which is how CloseUnfinishedTutorial removes the listener again.
  // Kinds not listed need none here.
  switch (currentTutorial->completeType) {
    case COMPLETE_TYPE::MoveLeft:
      return EventCenter::Register(EventTypes::MoveLeft, this, &Self::OnChangeMoveLeft);
    case COMPLETE_TYPE::MoveRight:
      return EventCenter::Register(EventTypes::MoveRight, this, &Self::OnChangeMoveRight);
    case COMPLETE_TYPE::UseInvincible:
      return EventCenter::Register(EventTypes::Invincible, this, &Self::OnChangeInvincible);
    case COMPLETE_TYPE::UseTimeShift:
      return EventCenter::Register(EventTypes::TimeShift, this, &Self::OnChangeTimeShift);
    default:
      return;
  }
}

void TutorialManager::OnSteered() {
  // Each move starts the second anew: steering at 0 and again at 0.6 ends the lesson at 1.6.
  EndTutorialDelay.Stop();
  EndTutorialDelay = TimeManager::Instance().StartCoroutine(WaitSecondEndMoveTutorial());
}

Routine TutorialManager::WaitSecondEndMoveTutorial() {
  // Comes before the wait, so that the runner is moving while the player practises.
  MainCharacter::_this->SetRunTimeScale(1);
  co_await Seconds(kSteeringPracticeSeconds);
  // EndTutorial stops whatever this handle holds, and that would be the very routine now running.
  // Emptying it first lets the routine finish by itself.
  EndTutorialDelay = {};
  EndTutorial();
}

void TutorialManager::OnChangeInvincible() {
  // The event alone is not enough: the lesson ends only if the effect is on when it arrives.
  if (DataCenter::Instance().IsInvincibleOn()) EndTutorial();
}

void TutorialManager::OnChangeTimeShift() {
  if (DataCenter::Instance().IsTimeShiftOn()) EndTutorial();
}

}  // namespace lumora
