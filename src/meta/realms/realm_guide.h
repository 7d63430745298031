// The realm screens' short way to ask for the tutorial's steps.
#pragma once

#include "core/ui/cool_down_button.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora::realm_guide {

inline constexpr float kHintSeconds = 3;

inline bool IsDone(TUTORIAL_TYPE step) {
  return TutorialManager::Instance().GetTutorialCompleteByType(step);
}

// These two pass over a step that is done: asking for it would end the one being shown.
inline void Tell(TUTORIAL_TYPE step) {
  if (!IsDone(step)) TutorialManager::Instance().StartSimpleTutorial(step, kHintSeconds);
}

// Highlights `target`, or else the button itself.
inline void PointAt(TUTORIAL_TYPE step, Ref<CoolDownButton> button, Ref<Object> target = {}) {
  if (IsDone(step)) return;
  TutorialManager::Instance().StartTutorial(step, target ? target : button->object(), button);
}

}  // namespace lumora::realm_guide
