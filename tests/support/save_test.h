// The fixture of tests that need the design tables and a new player's record.
#pragma once

#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "support/scene_test.h"

namespace lumora {

class SaveTest : public SceneTest {
 protected:
  void SetUp() override {
    GameDesign::Instance().SetPathLoad("Design/");
    ASSERT_TRUE(GameDesign::Instance().LoadAllData());
    StartHolder();
  }

  // Replaces the holder, as a new launch would. Without a file the record lives in memory only.
  static void StartHolder(const std::string& file = "") {
    if (SaveGame::_this) Destroy(SaveGame::_this->object());
    FlushDestroyed();
    Object::Create("SaveGame")->Add<SaveGame>()->SavePathJSON = file;
    SaveGame::_this->DataLoad();
  }
};

}  // namespace lumora
