// Stands in for the boot in a scene without the game: loads the tables, and makes a new player's
// record that is never written.
#include "data/design/game_design.h"
#include "data/save/save_game.h"

namespace lumora {

class ScratchRecord : public Component {
  void Awake() override {
    GameDesign& design = GameDesign::Instance();
    design.SetPathLoad("Design/");
    if (!design.LoadAllData()) throw Fault(design.load_error());
    SaveGame::_this->SavePathJSON.clear();
    SaveGame::_this->DataLoad();
  }
};

LUMORA_COMPONENT(ScratchRecord);

}  // namespace lumora
