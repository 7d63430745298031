#include "screens/tutorial/tutorial_manager.h"

#include "data/save/player_record.h"

namespace lumora {

bool TutorialManager::GetTutorialCompleteByType(TUTORIAL_TYPE type) const {
  return std::ranges::any_of(Player().tutorialCompleteData, [type](const auto& step) {
    return step.type == type && step.isComplete;
  });
}

void TutorialManager::SetTutorialCompleteForceByType(TUTORIAL_TYPE type, bool value) {
  for (auto& step : Player().tutorialCompleteData) {
    if (step.type == type) step.isComplete = value;
  }
}

bool TutorialManager::IsInTutorialState() const { return !Player().FinishTutorialLevel; }

}  // namespace lumora
