// What relics add to a run's score, and the quests that a run advances.
#include <set>

#include "support/screens_test.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

using Relic = SaveGame::Relic;
using Trick = MainCharacter::enumTypeTrickShot;
using enum Relic::typeRelic;
using enum Relic::StateRelic;

class RunScoreTest : public ScreensTest {
 protected:
  void SetUp() override { LaunchPastTutorial(); }
  // Returns a reference into the player's own list, indexed by the enum value, so a state set
  // through it changes the running game.
  static Relic& relic(Relic::typeRelic type) { return Player()._listRelic.at(int(type)); }
};

TEST_F(RunScoreTest, ARelicRaisesItsOwnKindOfScoreWhereAndWhenItSays) {
  const struct {
    Relic::typeRelic relic;
    Trick kind;
    WorldMap world;
    float hour;
    bool pays;
  } cases[] = {
      {Yawning_Jar, Trick::None, WorldMap::Ice, 12, true},
      {Yawning_Jar, Trick::None, WorldMap::Mars, 12, false},
      {Yawning_Jar, Trick::PassThroughCanyon, WorldMap::Ice, 12, true},
      {Moon_Walker, Trick::None, WorldMap::Ice, 23, true},
      {Moon_Walker, Trick::None, WorldMap::Ice, 12, false},
      {Cleansing_rope, Trick::None, WorldMap::Mars, 5.5f, false},
      {Zunari_kabuto, Trick::None, WorldMap::Ice, 12, false},
      {Travel_Boots, Trick::PerformPerfectJump, WorldMap::Ice, 12, true},
      {Travel_Boots, Trick::PassThroughCanyon, WorldMap::Ice, 12, false},
      {Travel_Boots, Trick::None, WorldMap::Ice, 12, false},
  };
  Start("endless");
  Player()._typeCurrentPlay = SaveGame::TypeDifficult::Hard;
  for (const auto& [type, kind, world, hour, pays] : cases) {
    SCOPED_TRACE(fmt::format("{} on {} at {}", EnumName(type), EnumName(kind), hour));
    // Without a trick this measures the run's multiplier, with one the number in the text that the
    // completed trick leaves. Only the ratio of two measurements is compared, so the different
    // units do not matter.
    const auto score = [&] {
      if (kind == Trick::None) return runner().GetMultiScore(kind);
      runner().CompleteTrickShot(kind);
      return std::stof(run().TrickShotString());
    };
    Player().SetCurrentTheme(world);
    SunFollow::_this->CurrentTime = hour;
    // Taken while the relic is still inactive, in the same world and at the same hour, so that the
    // ratio below is the relic's doing alone. A bonus of 0.2, for example, must give 1.2 where it
    // pays and 1 where it does not.
    const float plain = score();
    relic(type)._state = Relic_Active;
    const float factor = 1 + (pays ? MainCharacter::GetValueRelic(type) : 0);
    EXPECT_NEAR(score() / plain, factor, 0.1f);
    if (kind == Trick::None) {
      EXPECT_EQ(run().MultiScore(), factor) << "as the HUD shows it";
    }
    // Without this the bonus would already be in the plain score of the next row with the same
    // relic.
    relic(type)._state = Relic_Lock;
  }
}

TEST_F(RunScoreTest, EveryKindOfRelicQuestIsCompletedByPlayOnceAndNeverInALevel) {
  std::set<Relic::TypeQuest> kinds;
  for (Relic& quest : Player()._listRelic) {
    // Relics can share a quest type, and only the first one of each type is played through.
    if (!kinds.insert(quest._typeQuest).second) continue;
    SCOPED_TRACE(EnumName(quest._typeQuest));
    Player().currentCharacterChossing = quest._characterUse;
    quest.SetCurrentValue(1e6);  // So that the next step completes it.
    Start("level 2");
    // In a level even a quest that is one step from its goal has to stay locked.
    runner().CheckRelicQuest(1, quest._typeQuest, 0);
    EXPECT_EQ(quest._state, Relic_Lock);

    const size_t reports = Events("gt_activity").size();
    Start("endless");
    // Plays at most 300 seconds, in parts of 10, and stops after the part in which the quest
    // leaves the locked state.
    for (int part = 0; part < 30 && quest._state == Relic_Lock; ++part) Do("autoplay 10");
    EXPECT_EQ(quest._state, Relic_Complete);
    EXPECT_TRUE(run().EndlessHasUnlockRelic());
    EXPECT_EQ(Events("gt_activity").size(), reports + 1);
  }
}

TEST_F(RunScoreTest, PerfectLeapsInARowFinishTheDailyQuests) {
  using enum Quest::QuestTypeNew;
  GiveQuest(_Perfect_Combo, 2, 0);
  GiveQuest(_PerfectJump, 5, 1);
  GiveQuest(_PerfectLanding, 5, 2);
  Start("endless");
  // The quests sit in separate slots and advance side by side, so these 90 seconds have to finish
  // all three.
  Do("autoplay 90");
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Player()._questNew[slot].IsFinished()) << slot;
}

}  // namespace
}  // namespace lumora
