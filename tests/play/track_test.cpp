// The track builder and what lies on its roads, in the real scene.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/net_time.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "runner/main_character.h"
#include "support/play_test.h"
#include "track/hints/high_jump_hint_pool.h"
#include "track/pickups/coin_obstacle.h"
#include "track/pickups/coin_pool.h"
#include "track/pickups/map_items_pool.h"
#include "track/pickups/trophy.h"
#include "track/pickups/trophy_manager.h"
#include "track/segments/diff_seg_params.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

using enum ItemConfig::TypeItem;

// Reaches into the live singletons of a launched game, so the helpers work only once a course has
// been started. The pool is ordered along the course: index 0 is the rearmost piece and the last
// index the front.
class TrackTest : public PlayTest {
 protected:
  void SetUp() override { LaunchPastTutorial(); }

  static SegmentManager& track() { return *SegmentManager::_this; }
  static TrophyManager& pickups() { return *TrophyManager::_this; }
  static DataCenter& run() { return DataCenter::Instance(); }
  static Ref<RoadModel> Piece(int index) { return track().pool().at(index)._roadModel; }
  static const std::string& Kind(int index) { return track().pool().at(index).Type; }

  static std::vector<int> SpawnIndices() {
    std::vector<int> indices;
    for (const auto& entry : track().pool()) indices.push_back(entry._roadModel->_indexSpawn_1);
    return indices;
  }
  // A requested road is not in the pool at once, so the wait gives it time to arrive. It does so
  // even at time scale 0.
  void Grow() {
    track().SpawnNewRoad();
    Wait(0.1);
  }
  // CurrentRoad is the piece on which the runner died, and reviving rebuilds the course from it.
  // Indices and pieces noted earlier no longer hold afterwards.
  void ReviveOn(int piece) {
    MainCharacter::_this->CurrentRoad = Piece(piece);
    GameManagerConrol::Instance->Revive();
  }
  // On the track, far from the runner.
  Ref<Trophy> Place(ItemConfig::TypeItem type, int road) {
    // The configuration is hung on the first piece, so the pool must not be empty. AddTrophy may
    // refuse, which gives a null result; otherwise the new pickup is the last in the list.
    const Ref<ItemConfig> item = Piece(0)->object()->Add<ItemConfig>();
    item->_typeItem = type;
    item->_inRoad = "Somewhere";
    return pickups().AddTrophy(item, {50, 0, 0}, road) ? pickups().ListTrophy.back() : nullptr;
  }
};

TEST_F(TrackTest, AnEndlessCourseGrowsAtTheFrontAndIsRecycledBehind) {
  Player()._typeCurrentPlay = SaveGame::TypeDifficult::Hard;
  Do("start endless");
  // Freezing time keeps the runner in place, so the course moves on by the calls to Grow alone.
  Time::SetScale(0);
  EXPECT_EQ(SpawnIndices(), (std::vector{0, 1, 2, 2, 2}));
  Wait(0.1);

  while (track()._lastRoadSpawn->_indexSpawn_1 < 9) Grow();
  // Seven pieces remain: with 9 laid at the front, roads 0 to 2 have gone from the back.
  EXPECT_EQ(SpawnIndices(), (std::vector{3, 4, 5, 6, 7, 8, 9}));
  for (int i = 1; i < 7; ++i) {
    // Each piece must begin exactly where the one behind it ends, or the track would show a gap or
    // an overlap.
    EXPECT_EQ(Piece(i)->object()->position(), Piece(i - 1)->GetEndPosition());
    EXPECT_EQ(Kind(i).starts_with("Coins_"), i % 2 == 0) << Kind(i);
  }
  // Coins leave with their road, so none may still belong to roads 0 to 2.
  for (const auto& coin : CoinPool::_this->CoinListActive) EXPECT_GE(coin->_currentIndexSegment, 3);
  EXPECT_GT(HighJumpHintPool::_this->activeJumpHintModels.size(), 0u);
}

TEST_F(TrackTest, ARequestedRoadDoesNotOutliveItsCourse) {
  Do("start endless");
  // The run ends before this road arrives. The wait below lets its time come, and the cleared pool
  // must stay empty.
  track().SpawnNewRoad();
  GameManagerConrol::Instance->ActualDie();
  Wait(0.2);
  EXPECT_TRUE(track().pool().empty());
  EXPECT_TRUE(CoinPool::_this->CoinListActive.empty());
}

TEST_F(TrackTest, TheHuntIsBareAndNoReviveSkipsARoad) {
  Do("start hunt");
  Time::SetScale(0);
  EXPECT_TRUE(CoinPool::_this->CoinListActive.empty());
  EXPECT_TRUE(pickups().ListTrophy.empty());

  // Each revive is on the last of the pieces that the one before laid.
  for (int revive = 0; revive < 30 && Kind(track().pool().size() - 1) != "HuntEnd"; ++revive) {
    // Kept as a name, because reviving replaces the pieces. The same kind must turn up again at
    // position 1 or 2, or a road would have been skipped.
    const std::string diedOn = Kind(track().pool().size() - 1);
    ReviveOn(track().pool().size() - 1);
    EXPECT_TRUE(Kind(1) == diedOn || Kind(2) == diedOn) << diedOn;
    Wait(0.1);
  }
  EXPECT_GE(track()._lastRoadSpawn->_indexSpawn_Head, track()._maxRoadEvent);
  // Past the last road of the hunt, growing the track still leaves the end piece at the front.
  Grow();
  EXPECT_EQ(Kind(track().pool().size() - 1), "HuntEnd");

  EXPECT_LT(track().object()->position().z, 0);
  track().Clear();
  EXPECT_EQ(track().object()->position(), Vec3(0));
}

TEST_F(TrackTest, ALevelIsRebuiltFromTheRoadOfTheDeathWithoutTheLuckyCoinsAlreadyTaken) {
  const auto luckyCoins = [] {
    return std::ranges::count_if(pickups().ListTrophy, [](auto& it) { return it->Is(_RateStar); });
  };
  Do("start level 4");
  // The piece before the final one, which is where a death on the final piece is expected to
  // resume.
  const std::string second = Kind(2), last = Kind(track().pool().size() - 2);
  const float total = track().TotalMapDistance;
  // Distance from the start of piece 2 to the end of the level.
  const float left = total - Piece(2)->object()->position().z;
  EXPECT_EQ(luckyCoins(), 3);

  pickups().OnTakeTrophy(_RateStar, 3);
  ReviveOn(2);
  EXPECT_EQ(Kind(1), second);
  EXPECT_EQ(luckyCoins(), 1);
  // What counts as already run is the part before piece 2, less the new first piece that is run
  // again. With a total of 1000, 700 left and a first piece of 40, that is 260.
  EXPECT_FLOAT_EQ(run().ReliveDistance, total - left - Piece(0)->GetEndPosition().z);

  ReviveOn(track().pool().size() - 1);
  EXPECT_EQ(Kind(1), last);
}

TEST_F(TrackTest, ACoinIsCreditedOnceWhetherItArrivesOrIsReturnedInFlight) {
  Do("start level 4");
  Player()._coinBoostEndTime = NetTime::Now().AddDays(1);
  // One coin is worth 3 here: the boost's 2 times the pet's 1.5.
  Player().PetSkillValue[0] = 1.5f;
  CoinPool& coins = *CoinPool::_this;
  const double before = Player().currentCoin();
  // Coins only move between the two lists, so this sum must be the same at the end.
  const size_t all = coins.CoinListActive.size() + coins.CoinListInActive.size();

  coins.CoinListActive.back()->OnCoinMagnus();
  Wait(0.4);
  EXPECT_EQ(Player().currentCoin() - before, 3);
  EXPECT_EQ(run().MultiCoin(), 3);

  const Ref<CoinObstacle> flying = coins.CoinListActive.back();
  flying->OnCoinMagnus();
  // Resetting the pool returns the coin in mid-flight and must still credit it. The second return
  // below must neither pay again nor list the coin twice.
  coins.ResetPool();
  coins.DespwawnCoin(flying);
  Wait(0.4);
  EXPECT_EQ(Player().currentCoin() - before, 6);
  EXPECT_EQ(coins.CoinListInActive.size(), all);
}

TEST_F(TrackTest, ARecycledRoadsPickupsAreDestroyedOnceTheirTakeIsOver) {
  Do("start endless");
  MainCharacter::_this->_roadChestDie = "Somewhere";
  // Road 99 is far beyond the roads laid so far, so destroying it touches just these two chests.
  const Ref<Trophy> taken = Place(_Chest, 99), left = Place(_Chest, 99);
  ASSERT_TRUE(taken && left);
  taken->OnTakeTrophy();
  pickups().Destroy(99);
  // One step carries out the destruction, after which a reference to a destroyed object tests
  // false. The taken chest lives on until its take has finished.
  driver->Step();
  EXPECT_TRUE(taken && !left);

  Wait(0.4);
  EXPECT_FALSE(taken);
  EXPECT_TRUE(run().EndlessHasGetBox());
  EXPECT_FALSE(Place(_Chest, 99)) << "one chest a run";
}

TEST_F(TrackTest, TheChestTimerSpacesChestsOutUpToTheCap) {
  pickups().showChestType = TrophyManager::ShowChestLogic::LOGIC_NEW;
  Do("start level 2");
  // Moves the timer on, then tells whether a chest could be placed at that moment. A success
  // really adds a chest to the track.
  const auto chestAfter = [&](float seconds) {
    pickups().UpdateChestTimer(seconds);
    return bool(Place(_Chest, 99));
  };
  EXPECT_TRUE(chestAfter(0));
  EXPECT_FALSE(chestAfter(20)) << "its window has only just closed";
  // The gap is 30 seconds: 29 are refused, and one more opens the window.
  EXPECT_FALSE(chestAfter(29));
  EXPECT_TRUE(chestAfter(1));
  // At the day's cap, waiting longer does not help.
  Player().currentRoadChestCollected = Player().maxRoadChestPerDay;
  EXPECT_FALSE(chestAfter(20) || chestAfter(100));
}

TEST_F(TrackTest, MaterialsComeWithTheRealmsThatAreLit) {
  const auto drawn = [] {
    std::set<std::string> tags;
    // Drops are drawn at random, so 200 draws make it very unlikely that a possible material is
    // missed.
    for (int i = 0; i < 200; ++i) {
      const Ref<Trophy> drop = MapItemsPool::_this->SpawnMapItems({50, 0, 0}, 99);
      EXPECT_FALSE(drop->IsShining() && !drop->object()->activeSelf());
      tags.insert(drop->object()->tag);
      // Each drop is taken at once, which is why the active list must be empty at the end.
      drop->OnTakeTrophy();
    }
    return tags;
  };
  EXPECT_EQ(drawn(), std::set<std::string>{"Sand"});
  SaveGame::_this->GetCultivateItem(WorldMap::Ice).unlockedAll =
      SaveGame::CultivateBuildProgressInfo::kLit;
  EXPECT_EQ(drawn(), (std::set<std::string>{"Sand", "Snow"}));
  EXPECT_TRUE(MapItemsPool::_this->MapItemsListActive.empty());
}

}  // namespace
}  // namespace lumora
