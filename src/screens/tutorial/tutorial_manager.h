// The keeper of the guided steps: which one is shown, how it ends, and which are complete. The
// screens and the road's lesson volumes decide when a step is due.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "data/save/tutorial_type.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "screens/tutorial/tutorial_info_pos.h"

namespace lumora {

class Collider;
class CoolDownButton;
class Object;

// It reads the save when it is first used, so that must come after loading.
class TutorialManager : public Singleton<TutorialManager>, public Tracked {
 public:
  // `None`, `SimpleTutorial` and `UnskipedTutorial` count down. The kinds named after a control of
  // the run listen for it, and the rest are ended by the screen that owns the step.
  enum class COMPLETE_TYPE {
    None,
    Tap,
    MoveLeft,
    MoveRight,
    Move,
    UseInvincible,
    UseTimeShift,
    BuildFirstTemple,
    FirstPray,
    FirstChooseEmploy,
    FirstEmploy,
    FirstBuildBigTemple,
    FirstQuickFinish,
    FirstCollectReward,
    FirstGetReward,
    FirstUpgrade,
    SimpleTutorial,
    Clean,
    Levelbase,
    TempleInfo,
    GetOut,
    UnskipedTutorial,
    BackLevelWindow,
    BackMenu,
  };

  struct Tutorial_Content {
    TUTORIAL_TYPE type;
    std::string content;
    bool needBlackBg = false;  // The dim is also where a tap skips the step.
    bool needSlow = false;
    COMPLETE_TYPE completeType = COMPLETE_TYPE::None;
    bool isComplete = false;
    // These two matter only to a step that highlights a control.
    bool isShowInfo = false;
    TutorialInfoPos infoPos = TutorialInfoPos::Top;
  };

  TutorialManager() { Init(); }
  void Init();

  bool GetTutorialCompleteByType(TUTORIAL_TYPE type) const;
  void SetTutorialCompleteForceByType(TUTORIAL_TYPE type, bool value);
  void ResetTutorialLevel();
  // The opening has not been seen through yet.
  bool IsInTutorialState() const;
  bool IsInTutorialNow() const { return currentTutorial != nullptr; }
  const Tutorial_Content* GetCurrentTutorial() const { return currentTutorial; }

  // A lesson of the run, a highlighted control, and a text that counts down in real seconds. Each
  // completes the step being shown; the last two do so even if their own is complete already.
  void StartTutorial(TUTORIAL_TYPE type);
  void StartTutorial(TUTORIAL_TYPE type, Ref<Object> targetObj, Ref<CoolDownButton> btn);
  void StartSimpleTutorial(TUTORIAL_TYPE type, float coolDwon);

  // All three are harmless when no step is shown.
  void EndTutorial();
  void EndTargetTutorial() { EndTutorial(); }
  void CloseUnfinishedTutorial();

  void OnUpdate();
  // For a tap on the dim.
  void CheckSkip();
  // For every volume that the runner enters.
  void CheckTutorialTrigger(Collider& colide);
  void CheckInput() {}

 private:
  void CheckTutorialComplete();
  bool IsShown(TUTORIAL_TYPE type) const {
    return currentTutorial && currentTutorial->type == type;
  }
  bool IsDue(TUTORIAL_TYPE type) const;
  // Puts the step in the place of the one being shown; false if there is nothing new to show.
  bool SwitchTo(TUTORIAL_TYPE type);
  void ShowText(float seconds);
  void ReportShown() const;
  void OnTargetClicked(TUTORIAL_TYPE type, Ref<CoolDownButton> btn);
  void MoveOn();

  void ListenForAnswer();
  void OnChangeMoveLeft() { OnSteered(); }
  void OnChangeMoveRight() { OnSteered(); }
  void OnSteered();
  Routine WaitSecondEndMoveTutorial();
  void OnChangeInvincible();
  void OnChangeTimeShift();

  std::map<TUTORIAL_TYPE, Tutorial_Content> tutorialDic;
  Tutorial_Content* currentTutorial = nullptr;
  RoutineHandle EndTutorialDelay;
  float countDownTime = 0;
};

}  // namespace lumora
