// From no save to the last level, with a launch a day, and what the economy promises on the way.
// The balances are printed day by day, for whoever tunes the tables.
#include <numeric>

#include "core/game_manager_conrol.h"
#include "support/regular_player_test.h"

namespace lumora {
namespace {

constexpr int kDays = 12;
constexpr int kLevelsPerDay = 5;
constexpr int kLevelsPerRealm = 10;
constexpr double kEndlessSeconds = 45;
constexpr int kDayWithoutStamina = 3;
constexpr int kDaysBetweenRevives = 3, kDaysBetweenHunts = 6;
constexpr int kRevivePrice = 3;
constexpr int kStarsOfWholeHunt = 22;        // For seven checkpoints and three chests.
constexpr unsigned kLeftOnSaleHalfWay = 10;  // Characters.

class JourneyTest : public RegularPlayerTest {
 protected:
  void Play() {
    options.now = "2026-03-04T08:00:00Z";
    fmt::print("day level realms  coins stars lucky characters rewards picked-up\n");
    for (int day = 1; day <= kDays; ++day) {
      SCOPED_TRACE(fmt::format("day {}", day));
      options.launch.seed = day;
      InOwnProcess([&] {
        Launch();
        const DateTime morning = DateTime::UtcNow();
        if (day == 1) ClearLevels(kLevelsPerDay);  // These open the tabs.
        const int boughtBefore = Purchases();
        PlayDay(day);
        Print(day);
        EXPECT_GT(Purchases(), boughtBefore) << "there was nothing to afford";
        ExpectNeitherWallNorGlut(day);
        driver->Skip((morning.AddDays(1) - DateTime::UtcNow()).TotalSeconds());
      });
    }
  }

 private:
  void PlayDay(int day) {
    ReadQuests();
    OpenShopChest();
    TendTemples();
    if (day % kDaysBetweenRevives == 1 && day > 1 && Player()._star() >= kRevivePrice) {
      CrashAndRevive();
    }
    while (day == kDayWithoutStamina &&
           Player().LabourNum() >= GameManagerConrol::kLevelStaminaCost) {
      CrashAndGiveUp();
    }
    ClearLevels(day * kLevelsPerDay);
    RunEndless(kEndlessSeconds);
    if (day % kDaysBetweenHunts == 0) WinHunt();
    FinishQuests();
    Rebuild();
    TendTemples();
    UpgradeBoosts();
    BuyCharacters();
  }

  void WinHunt() {
    const double stars = Player()._star();
    Hunt();
    for (const auto& mark : run()._ArrayCheckPointData) EXPECT_TRUE(mark.collected);
    EXPECT_GE(Player()._star(), stars + kStarsOfWholeHunt);
  }

  // Rises by one with each thing built, bought or upgraded.
  static int Purchases() {
    int count = -int(CharactersOnSale().size());
    for (const auto& realm : Player().cultivate.progressInfoList) {
      count += std::ranges::count(realm.unlockProgress, true);
    }
    for (const auto& temple : Player().cultivate.workingInfoList) count += temple.level;
    for (const auto& character : Player().listCharacterShop) {
      count += std::reduce(character.itemLevel.begin(), character.itemLevel.end());
    }
    return count;
  }

  void ExpectNeitherWallNorGlut(int day) {
    EXPECT_TRUE(Events("gt_ad_show").empty());
    EXPECT_TRUE(Player().currentCoin() >= 0 && Player()._star() >= 0);
    // A realm is lit within five levels of its boss, and at most one realm ahead of the levels.
    EXPECT_GE(RealmsLit(), (LevelsCleared() - kLevelsPerDay) / kLevelsPerRealm);
    EXPECT_LE(RealmsLit(), LevelsCleared() / kLevelsPerRealm + 1);
    EXPECT_TRUE(day > 1 || RealmsLit() == 0);
    EXPECT_GE(Player()._dailyReward._day, day * 3 / 4) << "too many days' quests were out of reach";
    EXPECT_GE(CharactersOnSale().size(), day <= kDays / 2 ? kLeftOnSaleHalfWay : 1u);
  }

  void Print(int day) {
    fmt::print("{:3} {:5} {:6} {:6.0f} {:5} {:5} {:10} {:7} {:9.0f}\n", day, LevelsCleared(),
               RealmsLit(), Player().currentCoin(), Player()._star(), Player().RateStarTotalNum(),
               CharactersOwned(), Player()._dailyReward._day, coinsPickedUp);
  }
};

// Not steering for them, it picks up about half of the coins and of the lucky coins.
TEST_F(JourneyTest, ACarelessPlayerReachesTheLastLevelWithSomethingToAffordEveryDay) {
  goesForPickups = false;
  Play();
}

// The economy's other end. Run it by hand after a change to the tables.
TEST_F(JourneyTest, DISABLED_AKeenPlayerDoesNotRunOutOfThingsToBuy) { Play(); }

}  // namespace
}  // namespace lumora
