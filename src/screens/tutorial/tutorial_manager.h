// The keeper of the guided steps: which one is shown, and which are complete.
#pragma once

#include "core/singleton.h"
#include "data/save/tutorial_type.h"
#include "engine/base/ref.h"

namespace lumora {

class Collider;
class CoolDownButton;
class Object;

// TODO(later): the table of steps, and showing them.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  struct Tutorial_Content {
    TUTORIAL_TYPE type;
  };

  bool GetTutorialCompleteByType(TUTORIAL_TYPE type) const;
  void SetTutorialCompleteForceByType(TUTORIAL_TYPE type, bool value);
  // The opening has not been seen through yet.
  bool IsInTutorialState() const;

  bool IsInTutorialNow() const { return currentTutorial != nullptr; }
  const Tutorial_Content* GetCurrentTutorial() const { return currentTutorial; }
  void CloseUnfinishedTutorial() { currentTutorial = nullptr; }
  void StartTutorial(TUTORIAL_TYPE /*type*/, Ref<Object> /*targetObj*/,
                     Ref<CoolDownButton> /*btn*/) {}
  void StartSimpleTutorial(TUTORIAL_TYPE /*type*/, float /*coolDwon*/) {}
  void EndTargetTutorial() {}
  void CheckTutorialTrigger(Collider& /*colide*/) {}
  void OnUpdate() {}

 private:
  Tutorial_Content* currentTutorial = nullptr;
};

}  // namespace lumora
