/*
 * Checks the weighted draw of short-jump animations, and that an empty long-jump list yields -1
 * and leaves the state name JumpBegin.
 */
#include "runner/anim_character_config.h"

#include "support/scene_test.h"

namespace lumora {
namespace {

using AnimCharacterConfigTest = SceneTest;

TEST_F(AnimCharacterConfigTest, DrawsByWeightAndFallsBackOnTheDefaultStates) {
  AnimCharacterConfig config;
  config._listAnimChar = {
      {{{"Hop", "HopEnd", 100}, {"Never", "", 0}, {"Flip", "FlipEnd", 300}}, {}}};
  config.Init(0);
  std::map<std::string, int> drawn;
  for (int run = 0; run < 4000; ++run) {
    config.AnimShortJump();
    ++drawn[config.JumpShortBegin()];
  }
  EXPECT_EQ(drawn.size(), 2u);
  // Flip has weight 300 of 400, so about 3000 of 4000 draws; one standard deviation is about 27,
  // well inside 150.
  EXPECT_NEAR(drawn["Flip"], 3000, 150);
  EXPECT_EQ(config.AnimLongJump(), -1);
  EXPECT_EQ(config.JumpBegin(), "JumpBegin");
}

}  // namespace
}  // namespace lumora
