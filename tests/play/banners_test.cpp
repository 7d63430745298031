/*
 * Plays the banners, the hunt marker, the flying reward icons, the chest strip and the level
 * reward bar in a launched game. Each test places the piece it needs, calls it directly, waits,
 * and reads texts, positions and visibility. The waits are fitted to the lengths of the
 * animations, so a changed duration can fail a check here.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/hunt/hud_chest_event.h"
#include "meta/rewards/level_reward_manager.h"
#include "screens/banners/effect_flying_coin.h"
#include "screens/banners/effect_instant_game.h"
#include "support/placed_test.h"

namespace lumora {
namespace {

using BannersTest = PlacedTest;
using enum EffectInstantGame::TypeEffectInstant;
using Kind = EffectFlyingCoin::TypeObject;

float X(const Component* part) { return part->object()->localPosition().x; }

TEST_F(BannersTest, NoticesTakeTurnsAndOthersDoNotHoldThemUp) {
  LaunchPastTutorial();
  const auto keeper = Place<EffectInstantGame>("Banners/Keeper");
  // The hunt is added first but runs beside the queue, so the record notice is up at once. The
  // relic and the daily challenge wait for their turns.
  keeper->AddSpecialEvent(100, true);
  keeper->AddNewHighScore("新纪录");
  keeper->AddRelicUnlock("");
  keeper->AddDailyChallengeUnlock("每日挑战");
  Wait(1);
  EXPECT_EQ(TextOf("Notice/Text"), "新纪录");
  EXPECT_FALSE(Shows("Relic/Text"));
  Wait(3);
  EXPECT_TRUE(Shows("Relic/Text"));
  EXPECT_FALSE(keeper->HasEffect(_NewHightScore));
  // The map banner joins last and still shows within 0.8 s, ahead of the daily challenge, because
  // it does not stand in the queue of notices.
  keeper->AddUnlockMap();
  Wait(0.8);
  EXPECT_TRUE(Shows("World/Text"));
  const auto mode = Place<EffectUnlockMode>("Banners/Difficulty");
  mode->Init(SaveGame::TypeDifficult::Insane);
  EXPECT_EQ(mode->_icon->sprite, mode->_spriteIcon[1]);
  EXPECT_EQ(mode->_txtUnlock->text, "新的难度已经解锁！");
  Wait(2.6);
  EXPECT_EQ(TextOf("Notice/Text"), "每日挑战");
  EXPECT_FALSE(keeper->HasEffect(_ModeMap));

  // The end of a run drops the banner on show, and its hold does not cut the next one short.
  keeper->SetEndGame();
  EXPECT_FALSE(Shows("Notice/Text") || keeper->HasEffect(_SpecialEvent));
  keeper->AddNotify("小心");
  Wait(3.3);
  // A hold left over from the dropped banner must not take this one away early: it is still in
  // place after 3.3 s and gone by 4.3 s.
  EXPECT_EQ(keeper->_effUnlock->object()->Get<UiRect>()->anchoredPosition().y, -800);
  Wait(1);
  EXPECT_FALSE(Shows("Notice/Text"));

  keeper->FakeOut(true);
  EXPECT_EQ(keeper->object()->Get<CanvasGroup>()->alpha, 0);
  // With true the change above was immediate; with false it is given 0.6 s to complete.
  keeper->FakeIn(false);
  Wait(0.6);
  EXPECT_EQ(keeper->object()->Get<CanvasGroup>()->alpha, 1);
}

TEST_F(BannersTest, TheHuntMarkerCollectsWhatItPasses) {
  LaunchPastTutorial();
  const auto keeper = Place<EffectInstantGame>("Banners/Keeper");
  const auto hunt = keeper->_effSpecial;
  keeper->AddSpecialEvent(100, true);
  // The track starts at -335 and is 639 wide, so this base stands at 30 of 100: 639 * 0.3 - 335 =
  // -143.3.
  EXPECT_NEAR(X(hunt->_base_1), -143.3, 0.01);

  const auto reach = [&](int road) {
    keeper->UpdateSpecialEvent(road);
    Wait(9);
  };
  reach(25);
  EXPECT_EQ(runner()._numBigCoin, 2);
  EXPECT_FALSE(runner()._pasNo);
  // A smaller road must not pull the marker back. It stays where 25 put it, at -175.25.
  reach(5);
  EXPECT_NEAR(X(hunt->_point), 639 * 0.25 - 335, 0.01);
  reach(32);
  EXPECT_TRUE(runner()._pasNo && !runner()._pasHa);
  reach(61);
  keeper->UpdateSpecialEvent(62);
  Wait(0.7);
  EXPECT_TRUE(runner()._pasHa);
  EXPECT_EQ(runner()._numBigCoin, 5);
  hunt->UnlockAllStars();
  EXPECT_EQ(runner()._numBigCoin, 6);

  // Once the event has ended the marker goes to its end stop whatever the road: 70 would otherwise
  // be 639 * 0.7 - 335 = 112.3.
  keeper->SetEndEvent();
  reach(70);
  EXPECT_TRUE(runner()._pasIn);
  EXPECT_EQ(X(hunt->_point), 270);
  EXPECT_EQ(hunt->_base_3->sprite, hunt->_base_1->sprite);
}

TEST_F(BannersTest, EveryIconArrivesEvenIfMoreAreAddedInFlight) {
  LaunchPastTutorial();
  const auto effect = Place<EffectFlyingCoin>("Banners/FlyingRewards");
  for (int kind = 0; kind < effect->kKindCount; ++kind) {
    effect->Init(Kind(kind), 1, {0, 0}, 0, 0);
    // The comparison gives 1 or 0: each kind makes one icon, except _CharacterExper, which makes
    // none.
    EXPECT_EQ(effect->GetNumCoin(), Kind(kind) != Kind::_CharacterExper) << kind;
  }

  effect->Init(Kind::_coin, 3, {0, -200}, 600, 400);
  effect->AddFlyingCoin();
  Wait(0.2);
  effect->AddMore(Kind::_star, 2, {0, 0}, 600, 400);
  // Three coins and two stars make five, and doubling makes ten, though the first icon is already
  // in flight.
  effect->AddDouble();
  ASSERT_EQ(effect->GetNumCoin(), 10);
  // Nine icons are left to launch, so the last two calls find none and must do no harm.
  for (int i = 0; i < 11; ++i) effect->AddFlyingCoin();
  Wait(0.4);
  EXPECT_FALSE(effect->IsComplete());
  Wait(0.2);
  EXPECT_TRUE(effect->IsComplete());
  const auto missed = [&](int icon, const UiRect* counter) {
    return glm::distance(effect->listModel[icon].pointer->position(),
                         counter->object()->position());
  };
  // Icon 2 is one of the first coins and icon 9 one of the doubled stars, so each has to head for
  // the counter of its own kind.
  EXPECT_LT(missed(2, effect->TargetCoin), 250);
  EXPECT_LT(missed(9, effect->TargetStar), 250);
}

TEST_F(BannersTest, TheChestStripSlidesWhileTheGameIsPaused) {
  LaunchPastTutorial();
  const auto strip = Place<HudChestEvent>("Banners/ChestStrip");
  EXPECT_TRUE(Place<ItemsLootInterface>("Banners/LootSlot")->_num);
  // At a scale of zero, animations on game time would stand still, so the slides must run on
  // unscaled time.
  Time::SetScale(0);
  strip->Init();
  EXPECT_EQ(strip->_rect->anchoredPosition().x, -120);
  strip->OutEvent();
  // Sliding out ends by switching the strip off. Coming in at once has to cancel that, or the
  // strip would vanish after its return.
  strip->InEvent();
  Wait(0.6);
  EXPECT_TRUE(strip->object()->activeSelf());
  EXPECT_EQ(strip->_rect->anchoredPosition().x, 0);
  strip->OutEvent();
  Wait(0.6);
  EXPECT_FALSE(strip->object()->activeSelf());
}

TEST_F(BannersTest, TheLevelRewardBarOnlyReadsTheRecord) {
  LaunchCleared(12);
  const auto bar = Place<LevelRewardManager>("Banners/LevelRewards");
  const auto show = [&](int level) {
    Player()._current_level_mode_lvl = level;
    bar->ConfigLevelReward();
  };
  show(7);
  SaveGame::RateStarLevel& luckyCoins = Player()._levelRateStarNum[7];
  // Showing the bar for a level must not hand out its stars, and without stars the common reward
  // stays hidden.
  EXPECT_EQ(luckyCoins.GetTotalNum(), 0);
  EXPECT_FALSE(bar->_commonRewardObject->activeSelf());
  // Level 7 is two steps into the band from 5 to 9, which is four steps long.
  EXPECT_FLOAT_EQ(bar->_greatRewardSlider->value(), 2 / 4.f);
  EXPECT_EQ(TextOf("Great/Text"), "20 / 4");

  // The reference writes into the player's record, but the bar reads that only when it is
  // configured, hence the second show.
  for (int i = 0; i < 3; ++i) luckyCoins.SetStarState(i, SaveGame::RateStarLevel::StarState::Got);
  show(7);
  EXPECT_TRUE(TextOf("Common/Item/Text").starts_with("x "));
  for (const int edgeOfBand : {5, 9}) {
    show(edgeOfBand);
    EXPECT_FALSE(Shows("Great/Text")) << edgeOfBand;
  }
}

}  // namespace
}  // namespace lumora
