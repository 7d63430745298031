// On a volume tagged "TutorialEvent": names the lesson that the runner starts by entering it.
#pragma once

#include "data/save/save_game.h"
#include "engine/scene/component.h"

namespace lumora {

class TutorialEvent : public Component {
 public:
  void Describe(Fields& f) override;

  SaveGame::StateTutorial StateTutorial = SaveGame::StateTutorial::Jump;
};

}  // namespace lumora
