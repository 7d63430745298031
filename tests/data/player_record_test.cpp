// The rules that the record's parts and its holder carry out.

#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "data/config/game_design_param.h"
#include "data/config/reward_design.h"
#include "support/save_test.h"
#include "support/scoped.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;
constexpr double kHour = 3600, kDay = 24 * kHour;

class PlayerRecordTest : public SaveTest {
 protected:
  // Fetched anew on each call, so the tests hold no pointer of their own to the holder.
  static SaveGame& holder() { return *SaveGame::_this; }

  // A Wednesday, 20:00 local time.
  ScopedClock clock{"2026-03-04T12:00:00.5Z", "CST-8"};
};

TEST_F(PlayerRecordTest, DailyAllowancesReturnAtLocalMidnightAndAMonthLater) {
  SaveGame::TryTimeAdData& trials = Player().tryAdTimeData;
  SaveGame::CharacterShop& character = Player().listCharacterShop[0];
  SaveGame::CultivateWorkingInfo& slot = Player().cultivate.workingInfoList[0];
  // Uses each allowance until it is refused and returns how many videos each one granted. The
  // loops end only because watching uses the allowance up.
  const auto useUp = [&] {
    std::array<int, 3> videos{};
    for (; trials.CanTryCharacter(); ++videos[0]) trials.WatchAd();
    for (; character.CanAdGetShard(); ++videos[1]) character.AdGetShard();
    for (; slot.CanWatchAd(2); ++videos[2]) slot.WatchAd();
    return videos;
  };
  constexpr std::array kAll{3, 1, 2}, kNone{0, 0, 0};
  EXPECT_EQ(useUp(), kAll);
  // From 20:00 this reaches 23:54, still the same day; the next step leads to 00:06. In UTC the
  // date does not change, so the reset must go by local time.
  clock.Advance(3.9 * kHour);
  EXPECT_EQ(useUp(), kNone);
  clock.Advance(0.2 * kHour);
  EXPECT_EQ(useUp(), kAll);
  // From 5 March this leads to 5 April, the same day of the month, so comparing day numbers alone
  // would refuse the allowance.
  clock.Advance(31 * kDay);
  EXPECT_EQ(useUp(), kAll);
}

TEST_F(PlayerRecordTest, TheHuntKeepsItsWeekAndItsFreePlayUntilTheWeekTurns) {
  SaveGame::SpecialEvent& hunt = Player()._specialEvent;
  // The hunt opens at 19; the value just below checks the edge.
  Player()._current_max_level_mode_lvl = 18;
  EXPECT_FALSE(hunt.IsUnlocked());
  Player()._current_max_level_mode_lvl = 19;
  EXPECT_TRUE(hunt.IsUnlocked() && hunt.IsFree());
  hunt.PlayTH();

  const int rows = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt._SheetEvent_Line.totalData;
  for (const int days : {0, 7, 14}) {
    // The week's row must not depend on the moment of asking, so it is polled at ten different
    // fractions of a second.
    for (int i = 0; i < 10; ++i) {  // Through every tenth of a second.
      clock.Advance(0.3);
      hunt.IsUnlocked();
      // A week on, the expected row is 8 modulo the number of rows, and after two weeks 15, so a
      // longer sheet shifts the result correctly.
      EXPECT_EQ(hunt.Week, days == 0 ? 0 : (days + 1) % rows);
    }
    // The free play was used before the loop and returns when the week has turned.
    EXPECT_EQ(hunt.IsFree(), days != 0);
    clock.Advance(7 * kDay);
  }

  clock.Set("2026-03-28T11:30:00Z");  // A Saturday, 19:30.
  hunt.PlayTH();
  EXPECT_TRUE(hunt.IsFree());
  // This leads to 20:00. With no further play in between, the hunt stops being free.
  clock.Advance(kHour / 2);
  EXPECT_FALSE(hunt.IsFree());
}

TEST_F(PlayerRecordTest, TheDailyTrackPaysOnceADayUntilItsLastRow) {
  using enum SaveGame::DailyReward::State;
  SaveGame::DailyReward& track = Player()._dailyReward;
  Player()._current_max_level_mode_lvl = 2;
  EXPECT_FALSE(track.CheckIsEnable()) << "the tutorial comes first";
  Player().FinishTutorialLevel = true;

  int claims = 0;
  // Steps by the hour and claims whenever it can. CheckIsEnable runs before each look at the state
  // because it also moves the track from waiting to active.
  for (int hours = 0; track.CheckIsEnable(); ++hours, clock.Advance(kHour)) {
    if (track._state != _ACTIVE) continue;
    // The first claim is at 20:00, so the second comes 4 hours later at midnight, 1 * 24 - 20, and
    // the third at hour 28.
    EXPECT_EQ(hours, claims == 0 ? 0 : claims * 24 - 20);
    track.SetNextTimeReset();
    ++claims;
  }
  EXPECT_EQ(claims, 28);
  // Days count from 0, so the 28th claim leaves the track on day 27 and complete.
  EXPECT_EQ(track._day, 27);
  EXPECT_EQ(track._state, _COMPLETE);
}

TEST_F(PlayerRecordTest, ATrackDaySetByAClockThatWentBackIsOver) {
  SaveGame::DailyReward& track = Player()._dailyReward;
  track._state = SaveGame::DailyReward::State::_COUNT_DOWN;
  // A daily wait never lasts 400 days. Without a way out, the player would have to sit through all
  // of them.
  track._nextTime = NetTime::NowCurrentTimeZone().AddDays(400);
  EXPECT_TRUE(track.CheckIsEnable());
  EXPECT_EQ(track._state, SaveGame::DailyReward::State::_ACTIVE);
}

TEST_F(PlayerRecordTest, UnlockingChoosesTheCharacterAndCarriesTheLooksOver) {
  auto& characters = Player().listCharacterShop;
  // Only the looks of the character being played carry over, so the effect is put on 34 first.
  characters[34].effectId = 2;
  characters[23].state = CharacterState::employed;
  holder().SetUnlockCharacter(5, 0);
  holder().SetUnlockCharacter(5, 1);
  // The character is already owned, so her shards stay at the full number and these three do not
  // raise it.
  holder().AddShardCharacter(5, 3);

  EXPECT_EQ(holder().GetCharacterPlaying(), 5);
  EXPECT_EQ(holder().GetSkinCharacterPlaying(), 1);
  EXPECT_EQ(holder().GetEffectCharacterPlaying(), 2);
  EXPECT_EQ(characters[5].ListSkin[0].state, SkinState::unLock);
  EXPECT_EQ(characters[5].currentShard,
            GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[5].shard);
  // The character chosen before falls back to owned, while the one at work keeps her state.
  EXPECT_EQ(characters[34].state, CharacterState::bough);
  EXPECT_EQ(characters[23].state, CharacterState::employed);

  holder().SetUnlockCharacter(23, 1);  // A skin won for a worker does not free her.
  EXPECT_EQ(holder().GetCharacterPlaying(), 23);
  EXPECT_EQ(characters[23].state, CharacterState::employed);
  holder().SetCharacterChoosing(5, 1);
  EXPECT_EQ(characters[23].state, CharacterState::employed);
  EXPECT_EQ(characters[23].ListSkin[1].state, SkinState::unLock);

  // A skin number outside the list throws instead of choosing something near it.
  EXPECT_ANY_THROW(holder().SetCharacterChoosing(34, 9));
  // A trial lies over the record: the getters report character 7 without an effect, while 5
  // remains the chosen one underneath.
  Player().tryData = {7, 0, -1, 1, 2};
  EXPECT_EQ(holder().GetCharacterPlaying(), 7);
  EXPECT_EQ(holder().GetEffectCharacterPlaying(), -1);
  EXPECT_EQ(characters[5].state, CharacterState::chossing);
}

TEST_F(PlayerRecordTest, OnlyALentItemThatWasHandedOverIsTakenBack) {
  // Nothing has been lent yet, so taking back must leave the stock alone.
  SaveGame::DisableTempProp();
  EXPECT_EQ(Player().NumTimeShift() + Player().NumActiveCoin() + Player().NumInvincible(), 9);

  for (const int stock : {4, 0}) {
    Player().SetNumActiveCoin(stock);
    SaveGame::OnTempPropGranted(2);
    SaveGame::DisableTempProp();
    // The second call finds the loan settled: a stock of 4 ends at 3, not 2. A stock of 0 must not
    // become negative.
    SaveGame::DisableTempProp();
    EXPECT_EQ(Player().NumActiveCoin(), std::max(stock - 1, 0));
  }
}

TEST_F(PlayerRecordTest, AShortListOfLuckyCoinsReadsAsNotCollectedAndCanBeFilled) {
  using enum SaveGame::RateStarLevel::StarState;
  SaveGame::RateStarLevel& level = Player()._levelRateStarNum[0];
  // The list holds one state where three can be asked for.
  level.starStates = {Got};
  EXPECT_EQ(level.GetStarState(2), NeedToGet);
  // Writing the third state has to lengthen the list, and the gap in the middle must not count as
  // collected, so the total is 2.
  level.SetStarState(2, Got);
  EXPECT_EQ(Player().RateStarTotalNum(), 2);
}

TEST_F(PlayerRecordTest, RealmCostsAreTakenWholeOrNotAtAll) {
  Player().SetCurrentCoin(500);
  Player().SetStar(3);
  // One more than there is fails and takes nothing, as the exact payment of 500 below proves.
  EXPECT_FALSE(ConfigUtil::TryUseCoin(501));
  EXPECT_FALSE(ConfigUtil::TryUseStar(4));
  Player()._levelRateStarNum[3].SetStarState(0, SaveGame::RateStarLevel::StarState::Got);
  int paid = 0;
  for (const auto& [type, count] :
       {std::pair{"coin", 500}, {"star", 3}, {"ratestar", 1}, {"gem", 0}}) {
    ConfigUtil::TryUseWealth(type, count, [&] { ++paid; });
  }
  // The unknown kind of wealth is refused even at a cost of 0, so three of the four callbacks run.
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(Player().currentCoin(), 0);
  EXPECT_EQ(Player()._star(), 0);
  // The lucky coin only had to be there; unlike coins and stars it is not used up.
  EXPECT_EQ(Player().RateStarTotalNum(), 1);
}

TEST_F(PlayerRecordTest, RealmsAndBuildingsFollowTheirProgress) {
  auto& jungle = holder().GetCultivateItem(WorldMap::Jungle);
  // Step 7 is unlocked before step 3, so the realm stays unfinished although all eight steps are
  // done; it takes another unlock of 7 to complete it.
  for (const int step : {0, 1, 2, 4, 5, 6, 7, 3}) jungle.UnlockIndex(step);
  EXPECT_EQ(jungle.unlockedAll, jungle.kUnfinished) << "step 3 finishes no building";
  jungle.UnlockIndex(7);
  // Read through the record this time, which shows that the item changed above is the record's own
  // entry.
  EXPECT_EQ(Player().cultivate.progressInfoList[1].unlockedAll, jungle.kAllBuilt);
  EXPECT_EQ(ConfigUtil::GetMaxCompleteBuildingNum(), 3);

  // A building at no level has no current row, so callers must expect null; its next row is the
  // first level.
  EXPECT_EQ(ConfigUtil::GetDesignBuildingInfo(1), nullptr);
  EXPECT_EQ(ConfigUtil::GetDesignBuildingInfoNext(1)->id, "1_0");
  EXPECT_EQ(ConfigUtil::GetBuildingNameByBuildIndex(11),
            ConfigUtil::GetDesignBuildingInfoNext(11)->name);
}

TEST_F(PlayerRecordTest, EveryRealmCostAndBuildingHasItsIcon) {
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    // The lookup takes a row but no realm, so the realm has to be set first.
    Player().SetCurrentCultivateTheme(world);
    for (int row = 0; row <= 9; ++row) {
      EXPECT_TRUE(ConfigUtil::GetCurrentThemeCutivateConditionType(row).sprite);
    }
  }
  for (int i = 0; i < ConfigConst::TempleNum; ++i) EXPECT_TRUE(ConfigUtil::GetBuildingSprite(i));
}

TEST(Config, FormatsTimesAndReadsDates) {
  // Whole days are dropped: 26 hours and 3 minutes show as 2 hours. Part seconds are cut, not
  // rounded, and a negative span shows as zero.
  EXPECT_EQ(ConfigUtil::GetTimeFormat(TimeSpan::FromMinutes(26 * 60 + 3)), "02:03:00");
  EXPECT_EQ(ConfigUtil::GetTimeFormat(TimeSpan::FromSeconds(65.9)), "01:05");
  EXPECT_EQ(ConfigUtil::GetTimeFormat(TimeSpan::FromSeconds(-2)), "00:00");
  EXPECT_EQ(GameDesignParam::ParseDate("4-Mar-2026"), DateTime(2026, 3, 4));
  // Months are read by their English short names; a German one gives no date.
  EXPECT_EQ(GameDesignParam::ParseDate("4-Mrz-2026"), std::nullopt);
  // This Sunday still belongs to the last week of 2026, and the Monday below already opens week 1
  // of 2025.
  EXPECT_EQ(RewardDesign::GetIsoWeek({2027, 1, 3}), 53);
  EXPECT_EQ(RewardDesign::GetIsoWeek({2024, 12, 30}), 1);
}

}  // namespace
}  // namespace lumora
