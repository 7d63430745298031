/*
 * Holds at most one guided step in `currentTutorial` and carries it from showing to completion.
 * SwitchTo ends the old step and points at the new one; only then may ShowText, ReportShown or
 * MoveOn run, since they use the pointer unchecked. A countdown, a tap or a click on the
 * highlighted control leads back to EndTutorial, which clears the step and then marks it complete.
 */
#include "screens/tutorial/tutorial_manager.h"

#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/time.h"
#include "meta/hub/return_to_hub.h"
#include "runner/main_character.h"
#include "screens/tutorial/ui_panel_tutorial.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;

constexpr float kStorySeconds = 3;
constexpr float kBossStorySeconds = 4;

}  // namespace

bool TutorialManager::SwitchTo(TUTORIAL_TYPE type) {
  if (IsShown(type)) return false;
  EndTutorial();
  if (!IsDue(type)) return false;
  // Points into the map, whose entries do not move when others are added. `at` throws for a type
  // without an entry.
  currentTutorial = &tutorialDic.at(type);
  return true;
}

void TutorialManager::ShowText(float seconds) {
  UIPanelTutorial::ShowTutorial(currentTutorial->content, !currentTutorial->needBlackBg);
  // OnUpdate uses this only for the kinds that count down; a step that waits for a control ignores
  // it.
  countDownTime = seconds;
  ReportShown();
}

void TutorialManager::ReportShown() const {
  ReportManager::Instance().Guide(int(currentTutorial->type), currentTutorial->content);
}

void TutorialManager::StartSimpleTutorial(TUTORIAL_TYPE type, float coolDwon) {
  if (SwitchTo(type)) ShowText(coolDwon);
}

void TutorialManager::StartTutorial(TUTORIAL_TYPE type, Ref<Object> targetObj,
                                    Ref<CoolDownButton> btn) {
  if (!SwitchTo(type)) return;
  const Tutorial_Content& step = *currentTutorial;
  UIPanelTutorial::ShowTargetTutorial(step.content, !step.needBlackBg, step.isShowInfo,
                                      step.infoPos, targetObj,
                                      [this, type, btn] { OnTargetClicked(type, btn); });
  ReportShown();
}

void TutorialManager::OnTargetClicked(TUTORIAL_TYPE type, Ref<CoolDownButton> btn) {
  // These three are completed before the click is passed on, so whatever the click opens finds no
  // step in its way.
  if (IsShown(FirstUpgrade) || IsShown(BackLevelWindow) || IsShown(BackMenu)) EndTutorial();
  if (btn) btn->FakeClick();
  // As a rule the click has started the next step. If that one was taken on an earlier launch,
  // nothing else would end this one.
  if (IsShown(type)) EndTutorial();
}

void TutorialManager::EndTutorial() {
  if (!currentTutorial) return;
  // The reference outlives the clearing of `currentTutorial` below, because the entry itself stays
  // in the map.
  const Tutorial_Content& step = *currentTutorial;
  CloseUnfinishedTutorial();
  SetTutorialCompleteForceByType(step.type, true);
  if (step.needSlow) MainCharacter::_this->SetRunTimeScale(1);
  // Finishing this one step also ends the run and goes back to the hub.
  if (step.type != TutorialLevelComplete) return;
  GameManagerConrol::Instance->ActualDie();
  ReturnToHub();
}

// A listener or a delay left behind would complete whichever step is shown next.
void TutorialManager::CloseUnfinishedTutorial() {
  EndTutorialDelay.Stop();
  EventCenter::UnRegisterAll(this);
  UIManager::Instance().CloseUIPanel(UIPanelType::TutorialHint);
  // Only lets the step go. Marking it complete and restoring the run's speed are left to
  // EndTutorial.
  currentTutorial = nullptr;
}

void TutorialManager::OnUpdate() {
  if (!currentTutorial || currentTutorial->isComplete) return;
  const COMPLETE_TYPE ends = currentTutorial->completeType;
  const bool counted = ends == COMPLETE_TYPE::None || ends == COMPLETE_TYPE::SimpleTutorial ||
                       ends == COMPLETE_TYPE::UnskipedTutorial;
  if (!counted) return;
  // Real time, so a text given 3 seconds lasts 3 seconds even when the game is slowed or stopped.
  countDownTime -= Time::realDelta();
  if (countDownTime <= 0) MoveOn();
}

void TutorialManager::CheckSkip() {
  // A tap passes over `SimpleTutorial` alone; `UnskipedTutorial` has to run out its time.
  if (currentTutorial && currentTutorial->completeType == COMPLETE_TYPE::SimpleTutorial) MoveOn();
}

// Leaves a text step for what follows it, if that is still to be seen.
void TutorialManager::MoveOn() {
  switch (currentTutorial->type) {
    case FirstEnterJungle:
      // SwitchTo completes the current step even if the next is not due, so these cases need no
      // EndTutorial of their own.
      return StartSimpleTutorial(ThemeChangeInfo, kStorySeconds);
    case GetOut:
      return StartSimpleTutorial(TempleInfo, kStorySeconds);
    case BossInsBegin:
      return StartSimpleTutorial(BossInsEnd, kBossStorySeconds);
    case GiveCoin:
      EndTutorial();
      // Sent after the step has ended, so a listener can start its own without cutting this one
      // short.
      if (IsDue(Clean)) EventCenter::BroadCast(EventTypes::Clean);
      return;
    case TempleInfo:  // It stays until the hub has answered with the next step.
      return IsDue(LevelBase) ? EventCenter::BroadCast(EventTypes::LevelBase) : EndTutorial();
    default:
      return EndTutorial();
  }
}

}  // namespace lumora
