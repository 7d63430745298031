#include "collection/relics/hud_relic_unlock_process.h"
#include "collection/relics/notify_relic.h"
#include "collection/relics/relic_effect_items.h"
#include "engine/ui/image.h"
#include "support/placed_test.h"

namespace lumora {
namespace {

using Relic = SaveGame::Relic;

class RelicNoticesTest : public PlacedTest {
 protected:
  void SetUp() override {
    LaunchPastTutorial();
    notice = Place<HudRelicUnlockProcess>("Relics/Notices");
  }
  void Step(double seconds) {
    for (int frame = 0; frame < seconds / Driver::kFrameSeconds; ++frame) {
      driver->Step();
      RelicEffectCoin::_this->UpdateEffect();
      NotifyRelic::Instance->UpdateNotifyRelic();
    }
  }

  Ref<HudRelicUnlockProcess> notice;
};

TEST_F(RelicNoticesTest, TheNoticeCountsDownAnOpenQuestOutsideLevels) {
  Relic& relic = Player()._listRelic[1];
  relic.SetCurrentValue(47.2);  // Of 50.
  runner()._indexRelicQuest = 1;
  run().SetCurrentGameMode(GAME_MODE::LEVEL_BASE);
  EXPECT_FALSE(notice->SetAppearRelicUnlock());
  run().SetCurrentGameMode(GAME_MODE::ENDLESS);
  ASSERT_TRUE(notice->SetAppearRelicUnlock());
  Wait(0.6);
  EXPECT_EQ(TextOf("Quest/Text"), "用神行驿使在无尽模式完美跳跃3次");
  EXPECT_FLOAT_EQ(notice->_relicUnlockFill->fillAmount, 47.2f / 50);
  relic.SetCurrentValue(49);
  Wait(0.1);
  EXPECT_TRUE(TextOf("Quest/Text").ends_with("1次"));

  Time::SetScale(0);
  notice->SetRunOutRelicUnlock();
  Wait(0.6);
  EXPECT_FALSE(notice->isStatusActive());
  relic._state = Relic::StateRelic::Relic_Complete;
  EXPECT_FALSE(notice->SetAppearRelicUnlock());
}

TEST_F(RelicNoticesTest, IconsAndBadgesLastAsLongAsTheirRelicKeepsActing) {
  constexpr auto kCrown = Relic::typeRelic::King_Crown;
  RelicEffectCoin& column = *RelicEffectCoin::_this;
  NotifyEff& badge = *NotifyRelic::Instance->_notifyLeft;
  for (int trigger = 0; trigger < 2; ++trigger) {
    column.AddEffect(kCrown);
    badge.Init(kCrown);
    Step(0.8);
    EXPECT_EQ(TextOf("BadgeLeft/Disc/Text"), "1");
  }
  ASSERT_EQ(column._listEffect.size(), 1u);
  Step(0.8);
  EXPECT_FALSE(Shows("BadgeLeft/Disc/Text"));
  EXPECT_EQ(column._listEffect[0]->_state, RelicEffectItems::State::Shown);
  Step(0.9);
  EXPECT_EQ(column._listEffect[0]->_state, RelicEffectItems::State::Finished);
  column.AddEffect(kCrown);
  EXPECT_TRUE(column._listEffect.empty());
}

}  // namespace
}  // namespace lumora
