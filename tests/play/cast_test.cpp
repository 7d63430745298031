// The figures in play: every gait and special effect gets through a level with all it can wear.
#include "core/game_manager_conrol.h"
#include "data/save/player_record.h"
#include "data/save/save_game.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "runner/character_model.h"
#include "runner/main_character.h"
#include "support/play_test.h"

namespace lumora {
namespace {

// The parameter is the character's index in the shop list, counted from zero.
class CastTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(CastTest, StartsRunningAndFinishesALevel) {
  const int character = GetParam();
  LaunchPastTutorial([character] {
    // The remainders spread the effects and traces over the cast without a table: character 13
    // gets effect 5 and trace 6, character 38 gets 6 and 3.
    Player().listCharacterShop[character].effectId = character % 8;
    Player().listCharacterShop[character].traceId = character % 7;
  });
  SaveGame::_this->SetUnlockCharacter(character, 0);
  SaveGame::_this->SetCharacterChoosing(character, 0);
  SaveGame::_this->SetPetChoosing(character % 10);

  Do("start level 1");
  Wait(2);
  MainCharacter& runner = *MainCharacter::_this;
  // Model names count from one, so character 13 has to run as Man_14.
  EXPECT_EQ(runner._currentCharacterModel->object()->name,
            fmt::format("Man_{}_Skin_1(Clone)", character + 1));
  EXPECT_EQ(runner._currentCharacterModel->_animator->state().name, "Run");
  Do("autoplay 120");
  EXPECT_EQ(runner.LastTypeDie, MainCharacter::enumTypeDie::FinishLevel);
}

// The floater, the monkey king, the hopper, the king of ice and the queen of flowers.
INSTANTIATE_TEST_SUITE_P(Special, CastTest, testing::Values(13, 14, 31, 37, 38));

using SpecialEffectsTest = PlayTest;

TEST_F(SpecialEffectsTest, FootprintsAndPetalsComeWithARevive) {
  LaunchPastTutorial();
  MainCharacter& runner = *MainCharacter::_this;
  // Dies, revives and resumes by direct calls, without the window in between. The wait before lets
  // the run get under way, and the final check makes sure the figure is running again and not
  // stuck in its fall.
  const auto reviveAs = [&](int character) {
    Player().currentCharacterChossing = character;
    Do("start level 2");
    Wait(4);
    runner.OnDie(MainCharacter::enumTypeDie::MissThePlatform);
    GameManagerConrol::Instance->Revive();
    runner.ResumeGame();
    Wait(0.5);
    EXPECT_EQ(runner._currentCharacterModel->_animator->state().name, "Run");
  };
  reviveAs(37);
  EXPECT_TRUE(FindObject("IceFootprint(Clone)"));
  reviveAs(38);
  // The prints of character 37 must not linger into the run of another.
  EXPECT_FALSE(FindObject("IceFootprint(Clone)"));
  EXPECT_TRUE(runner.object()->FindDeep("RunPetals")->Get<ParticleSystem>()->emitting());
}

}  // namespace
}  // namespace lumora
