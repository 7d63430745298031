// The save file: its form, when it is written, and what becomes of it when things go wrong.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/data_center.h"
#include "data/new_player_file.h"
#include "engine/base/files.h"
#include "engine/base/json_record.h"
#include "engine/base/random.h"
#include "engine/scene/lifecycle.h"
#include "support/save_test.h"
#include "support/scoped.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

// Recurses through objects and swaps each array for an empty one, so that a whole record can be
// compared by its shape: {"a":[1,2],"b":{"c":[3]}} becomes {"a":[],"b":{"c":[]}}.
Json WithEmptyLists(const Json& json) {
  if (json.IsArray()) return Json::Array();
  if (!json.IsObject()) return json;
  Json copy;
  for (const auto& [name, value] : json.members()) copy.Set(name, WithEmptyLists(value));
  return copy;
}

// A copy with the value at a path such as "_listPet/2/_state" replaced.
Json With(const Json& json, std::string_view path, const Json& value) {
  // An empty path means that the walk has arrived. Until then each call cuts off the part before
  // the first slash and rebuilds the value around it, leaving the original as it was.
  if (path.empty()) return value;
  const std::string head(path.substr(0, path.find('/')));
  // The last part has no slash behind it: for "_state", head.size() + 1 is 7 of 6 characters, and
  // remove_prefix must not go past the end.
  path.remove_prefix(std::min(path.size(), head.size() + 1));
  if (json.IsObject()) {
    EXPECT_TRUE(json.Find(head)) << head;
    return Json(json).Set(head, With(json[head], path, value));
  }
  Json copy = Json::Array();
  for (int i = 0; const Json& item : json.items()) {
    copy.Add(i++ == std::stoi(head) ? With(item, path, value) : item);
  }
  return copy;
}

// Before each test a holder starts on data.json in a new folder, so the test begins with a new
// player's file. Tests then change the live Player() and read the disk, or write a text and start
// another holder on it.
class SaveFileTest : public SaveTest {
 protected:
  void SetUp() override {
    log::SetFilter(log::Level::Error);
    SaveTest::SetUp();
    StartHolder(file);
  }
  // The log filter is global, so it is set back here to keep it from reaching later tests.
  void TearDown() override {
    log::SetFilter(log::Level::Info);
    SaveTest::TearDown();
  }

  // A missing file gives a text that is no JSON: comparisons fail on it, and SavedCoins throws
  // instead of returning a number.
  std::string Text() const { return ReadFile(file).value_or("no file"); }
  double SavedCoins() const { return Json::Parse(Text())["currentCoin"].AsDouble(); }
  void Launch(std::string_view text) {
    WriteFile(file, text);
    StartHolder(file);
  }
  // The record that a launch makes of a file.
  Json Loaded(const Json& saved) {
    // Goes by way of the disk but returns the record in memory, as the load has left it.
    Launch(saved.Dump());
    return ToJson(Player());
  }
  static void Save(double coins) {
    Player().SetCurrentCoin(coins);
    SaveGame::_this->DataSave(true);
  }

  // As a member, the clock is in place before SetUp starts the first holder. The sign in a POSIX
  // zone counts westward, so CST-8 lies eight hours east and local time is 20:00.
  ScopedClock clock{"2026-03-04T12:00:00Z", "CST-8"};
  TempFolder folder;
  std::string file = folder.path() / "data.json";
};

TEST_F(SaveFileTest, ANewPlayersFileHasItsFixedForm) {
  const Json saved = Json::Parse(Text());
  const int chestRuns =
      GameDesign::Instance()._FileLumora_ChestInGame._Sheetparam[0].play_time_to_spawn_chest;
  EXPECT_EQ(WithEmptyLists(saved).Dump(),
            Json::Parse(kNewPlayerFile).Set("_numRunCollectChest", chestRuns).Dump());
  EXPECT_EQ(Text(), saved.Dump());

  const struct {
    const Json& list;
    size_t size, position;
    const char* item;
  } lists[] = {
      {saved["tutorialCompleteData"], 30, 3, R"({"type":6,"isComplete":false})"},
      {saved["PetSkillValue"], 6, 0, "0.0"},
      {saved["cultivate"]["progressInfoList"], 6, 5,
       R"({"unlockProgress":[false,false,false,false,false,false,false,false],)"
       R"("cleanFinished":false,"unlockedAll":0})"},
      {saved["cultivate"]["workingInfoList"], 12, 11,
       R"({"level":-1,"status":0,"endTime":"0001-01-01T00:00:00","characterId":0,"adCount":0,)"
       R"("lastAdTime":"0001-01-01T00:00:00"})"},
      {saved["listCharacterShop"], 39, 34,
       R"({"state":2,"currentTrophy":0,"currentShard":0,"indexSkin":0,"status":0,"index":34,)"
       R"("itemLevel":[1,1,1,1],"effectId":-1,"traceId":-1,"adGetShardCount":0,)"
       R"("getShardTimes":"0001-01-01T00:00:00","ListSkin":[{"state":2},{"state":0},{"state":0}]})"},
      {saved["_questNew"], 3, 0,
       R"({"_currentQuest":1,"_currentState":1,"_currentProgressNum":0,"_currentProgressNeed":1,)"
       R"("_indexInList":4,"isGetReward":false,"FinishOrder":0})"},
      {saved["_dailyState"], 28, 27, "3"},
      {saved["_levelRateStarNum"], 60, 59, R"({"starStates":[1,1,1]})"},
      {saved["listQuestScoreIn15MinDetail"], 15, 0, R"({"SecondEnd":0.0,"ScoreGet":0.0})"},
      {saved["_listRelic"], 39, 14,
       R"({"_typeQuest":11,"_type":14,"_state":0,"_characterUse":14,"CurrentValue":0.0})"},
      {saved["_listPet"], 10, 0, R"({"_state":2,"_slot":[false,false,false]})"},
      {saved["_listPowerUp"], 4, 3, R"({"_type":3,"_level":0})"},
  };
  // The size is asserted first because items()[position] would be out of range on a shorter list.
  for (const auto& [list, size, position, item] : lists) {
    ASSERT_EQ(list.items().size(), size) << item;
    EXPECT_EQ(list.items()[position].Dump(), item);
  }
  EXPECT_EQ(SaveGame::_this->CountOwnedCharacters(), 2);
  EXPECT_EQ(SaveGame::_this->FindOwnedCharacter(0), 23);
}

TEST_F(SaveFileTest, LoadingAndSavingChangesOnlyThePetsSlots) {
  Json expected = Json::Parse(Text());
  // Loading sets a slot to true where the pet's design row has a skill of 0 or more: skills 4, -1,
  // 0 would give [true,false,true].
  for (int i = 0; const auto& pet : GameDesign::Instance()._FileLumora_Pets._SheetPets) {
    expected = With(expected, fmt::format("_listPet/{}/_slot", i++),
                    Json::Array({pet.skill_1 >= 0, pet.skill_2 >= 0, pet.skill_3 >= 0}));
  }
  // An hour passes so that a time stamped from the clock while loading or saving would show as a
  // difference.
  clock.Advance(3600);
  StartHolder(file);
  SaveGame::_this->DataSave(true);
  EXPECT_EQ(Text(), expected.Dump());
}

TEST_F(SaveFileTest, SavesOnceAMinuteBetweenRunsAndAtOnceOnPauseAndQuit) {
  Player().SetCurrentCoin(1);
  RunFor(59);
  EXPECT_EQ(SavedCoins(), 0);
  RunFor(2);
  EXPECT_EQ(SavedCoins(), 1);

  // During a run even 70 seconds bring no timed save, yet pause and quit still write. The flag
  // lives in a shared instance, hence the reset at the end.
  DataCenter::Instance().SetIsPlayGame(true);
  Player().SetCurrentCoin(2);
  RunFor(70);
  EXPECT_EQ(SavedCoins(), 1);
  Lifecycle::onPause(true);
  EXPECT_EQ(SavedCoins(), 2);
  Player().SetCurrentCoin(3);
  Lifecycle::onQuit();
  EXPECT_EQ(SavedCoins(), 3);
  DataCenter::Instance().SetIsPlayGame(false);
}

TEST_F(SaveFileTest, NothingTouchesTheFileBeforeItIsLoaded) {
  Save(7);
  Destroy(SaveGame::_this->object());
  FlushDestroyed();
  // This holder knows its path but has not loaded. With the sheets unloaded DataLoad throws, and
  // the frames, pause and quit after it must leave the 7 coins on disk.
  Object::Create("SaveGame")->Add<SaveGame>()->SavePathJSON = file;
  for (auto* sheet : GameDesign::Instance().Sheets()) sheet->UnLoad();
  EXPECT_THROW(SaveGame::_this->DataLoad(), Fault);
  RunFrames(2);
  Lifecycle::onPause(true);
  Lifecycle::onQuit();
  EXPECT_EQ(SavedCoins(), 7);
}

// A child saves in a loop until it is killed after a random delay below about 20 ms. A torn file
// would count as unreadable and start over with 0 coins, which the last comparison would catch.
TEST_F(SaveFileTest, AKillAtAnyMomentLeavesAWholeFile) {
  RandomStream random(1);
  for (int round = 0; round < 25; ++round) {
    const double before = SavedCoins();
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Save(before + 1);
      close(started[1]);
      for (;;) Save(Player().currentCoin() + 1);
    }
    // The read ends with 0 only when no write end is open, so the parent must close its own or
    // wait forever. The child closes its copy after its first save, so from then on the file holds
    // at least before + 1.
    close(started[1]);
    char none;
    EXPECT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    usleep(random.Range(0, 20'000));
    kill(child, SIGKILL);
    // Until the child is gone it could still replace the file while the parent loads it.
    waitpid(child, nullptr, 0);

    StartHolder(file);
    ASSERT_GT(Player().currentCoin(), before);
  }
}

TEST_F(SaveFileTest, AFullDiskLeavesTheOldFile) {
  Save(7);
  rlimit before;
  getrlimit(RLIMIT_FSIZE, &before);
  // A limit of 1000 bytes per file, less than a record takes, plays the full disk. Only the soft
  // limit is lowered, so that it can be raised again afterwards.
  const rlimit full{1000, before.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored, the
  // write fails with an error instead.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Save(8);
  setrlimit(RLIMIT_FSIZE, &before);

  ExpectErrors(1);
  EXPECT_EQ(SavedCoins(), 7);
  // Only data.json may be in the folder: no half-written file stays beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  Save(9);
  EXPECT_EQ(SavedCoins(), 9);
}

TEST_F(SaveFileTest, AFaultySumCannotSpoilTheFile) {
  Save(7);
  // Json writes infinity and NaN as 0.0, so in the file they would look like sound numbers. The 7
  // coins must survive instead.
  Player().totalScore = INFINITY;
  Save(NAN);
  ExpectErrors(1);
  StartHolder(file);
  EXPECT_EQ(Player().currentCoin(), 7);
}

TEST_F(SaveFileTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
  const std::string fresh = Text();
  Save(7);
  const std::string good = Text();
  // In turn: nothing, a text cut short, a second value after the first, a value that is no object,
  // and two members of the wrong kind.
  const std::string unreadable[] = {"",
                                    good.substr(0, good.size() / 2),
                                    good + "{}",
                                    "null",
                                    With(Json::Parse(good), "NumInvincible", "many").Dump(),
                                    With(Json::Parse(good), "ExitTime", "soon").Dump()};
  for (const std::string& text : unreadable) {
    Launch(text);
    ExpectErrors(1);
    EXPECT_EQ(Text(), fresh);
  }
  // The numbers follow the order of the launches, from 1 for the empty text to 6 for the bad
  // ExitTime, so no file has replaced an earlier one.
  for (int number = 1; const std::string& text : unreadable) {
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file, number++)), text);
  }
}

TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedIsNotWrittenOver) {
  // File systems commonly allow 255 bytes in a name: 250 fit, but ".unreadable-1" adds 13 and
  // makes 263.
  file = folder.path() / std::string(250, 'n');  // There is no room in the name for the suffix.
  Launch("{broken");
  Save(7);
  ExpectErrors(3);
  EXPECT_EQ(Text(), "{broken");
}

TEST_F(SaveFileTest, RepairMendsWhatIsDamagedAndNothingElse) {
  // These differ from a new player's values, so a repair that reset too much would show.
  Player().SetStar(40);
  Player().listCharacterShop[5].Unlock();
  // The good record has been through a load itself, so what loading changes anyway is on both
  // sides of each comparison.
  const Json good = Loaded(ToJson(Player()));

  constexpr const char* kAsBefore = nullptr;
  // Damage and result are JSON texts, so strings carry their own quotes. Several indices lie just
  // past the end, such as 39 for the 39 characters and 10 for the 10 pets.
  const struct {
    const char* path;
    const char* damage;
    const char* result = kAsBefore;
  } cases[] = {
      {"currentCoin", "-5.0", "2000.0"},
      {"_star", "-1", "15.0"},
      {"CurrentTheme", R"("jUNGLE")", R"("Jungle")"},
      {"CurrentTheme", "5", R"("Volcano")"},
      {"CurrentCultivateTheme", R"("Moon")"},
      {"CurrentCultivateTheme", "6"},
      {"currentCharacterChossing", "39"},
      {"currentCharacterSkin", "3"},
      {"listCharacterShop/34/state", "9"},
      {"listCharacterShop/34/indexSkin", "-1"},
      {"listCharacterShop/34/ListSkin", "[{\"state\":2}]"},
      {"listCharacterShop/34/ListSkin", "[]"},
      {"listCharacterShop/34/ListSkin", "null"},
      {"listCharacterShop/5/effectId", "99"},
      {"listCharacterShop/5/traceId", "-2"},
      {"listCharacterShop/5/itemLevel/1", "11"},
      {"listCharacterShop/5/itemLevel", "[]"},
      {"listCharacterShop/7", "null"},
      {"indexPetChossing", "10"},
      {"_listPet/3/_state", "3"},
      {"_listRelic/3", R"({"_type":40,"_state":-1})"},
      {"_listPowerUp/2", R"({"_type":0,"_level":10})"},
      {"tryData", R"({"characterIndex":50,"leftTime":2})"},
      {"cultivate/progressInfoList/1/unlockProgress", "[false]"},
      {"cultivate/workingInfoList/2", R"({"level":-7,"status":1,"characterId":39})"},
      {"cultivate/workingInfoList/2/level", "99", "0"},
      {"_dailyReward/_day", "28"},
      {"_specialEvent/Week", "99"},
      {"_questNew/1/_indexInList", "999"},
      {"_questNew/1/_currentQuest", "16"},
      {"_typeCurrentPlay", "4"},
      {"currentQualitySetting", "6"},
      {"regainLabourLeap", "0"},
      {"LabourLimitNum", "0"},
      {"NumInvincible", "-1", "0"},
      {"_numSnow", "2147483647", "1000000000"},
      {"PetSkillValue/0", "-2"},
      {"_current_level_mode_lvl", "60"},
      {"_current_max_level_mode_lvl", "61", "59"},
      {"_listShardChest", R"([{"_charIndex":39}])", "[]"},
      // These look odd but are sound.
      {"_current_max_level_mode_lvl", "60", "60"},
      {"currentQualitySetting", "5", "5"},
      {"_levelRateStarNum/4/starStates", "[1,1]", "[1,1]"},
      {"_dailyState", "[1,2]", "[1,2]"},
  };
  for (const auto& [path, damage, result] : cases) {
    // With no result given, the damage must vanish: a pet index of 10 gives the good record back.
    // For a _star of -1 the expected record is the good one with 15.0 in place of 40.
    const Json expected = result ? With(good, path, Json::Parse(result)) : good;
    EXPECT_TRUE(Loaded(With(good, path, Json::Parse(damage))).Dump() == expected.Dump())
        << path << " = " << damage;
  }

  // An owned character that is not the chosen one, in a skin that it owns no more once its list
  // is lost, shows in its base look again (and is marked new, as any that regains its base look).
  using Status = SaveGame::CharacterShop::enumCharacterStatus;
  const Json inSkin = With(good, "listCharacterShop/23/indexSkin", 2);
  // Built from good and not from inSkin, so the skin index must be back at its base as well; only
  // the status differs.
  const Json expected = With(good, "listCharacterShop/23/status", int(Status::c_New));
  for (const Json& lost : {Json::Array(), Json()}) {
    EXPECT_TRUE(Loaded(With(inSkin, "listCharacterShop/23/ListSkin", lost)).Dump() ==
                expected.Dump())
        << lost.Dump();
  }
}

TEST_F(SaveFileTest, RepairRebuildsMissingListsAndRecordsAndFitsListsToTheDesign) {
  const Json good = Loaded(ToJson(Player()));
  // This record holds a new player's defaults, so a list or record rebuilt from nothing must equal
  // the one that was taken away.
  for (const auto& [name, value] : good.members()) {
    if (!value.IsArray() && !value.IsObject()) continue;
    EXPECT_TRUE(Loaded(With(good, name, nullptr)).Dump() == good.Dump()) << name;
  }
  for (const char* name : {"listCharacterShop", "_listRelic", "_listPet"}) {
    const Json first = good[name].items()[0];
    // One list is cut to its first item and must be filled up again; the other has one item too
    // many, which must be dropped.
    for (const Json& list : {Json::Array({first}), Json(good[name]).Add(first)}) {
      EXPECT_TRUE(Loaded(With(good, name, list)).Dump() == good.Dump()) << name;
    }
  }
}

// The clock is at noon UTC, eight hours east, on a Wednesday. Each time is brought back to the
// furthest that the game itself sets it ahead: a building's longest job, the longest buff that a
// building yields or a video gives, the item buff's ten minutes, the next midnight for the video
// counters, the coming Monday for the hunt; a damage buff, the ask and the quest days not at all.
TEST_F(SaveFileTest, RepairBringsBackTimesFurtherAheadThanTheGameSetsThem) {
  const Json good = Loaded(ToJson(Player()));
  const struct {
    const char* path;
    const char* latest;
    int pastInDays = 0;  // Read by its date: a later time on the same day is not past it.
  } cases[] = {
      {"_scoreBoostEndTime", "2026-03-04T12:30:00Z"},
      {"_bossDamageEndTime", "2026-03-04T12:00:00Z"},
      {"_equipmentLevelEndTime", "2026-03-04T12:10:00Z"},
      {"_fullLabourEndTime", "2026-03-04T12:45:00Z"},
      {"_coinBoostEndTime", "2026-03-04T12:30:00Z"},
      {"_randomEquipment", "2026-03-04T12:45:00Z"},
      {"cultivate/workingInfoList/0/endTime", "2026-03-04T13:00:00Z"},
      {"cultivate/workingInfoList/11/endTime", "2026-03-04T16:00:00Z"},
      {"LastAskNotifyTime", "2026-03-04T20:00:00+08:00"},
      {"CurrentDailyTaskTime", "2026-03-04T00:00:00+08:00"},
      {"DailyTaskFirstStartTime", "2026-03-04T00:00:00+08:00"},
      {"_ADRewardFreshTime", "2026-03-05T00:00:00+08:00"},
      {"_specialEvent/nextMondayTimeWhenUnlock", "2026-03-09T00:00:00+08:00", 1},
  };
  // The fixture lets only errors through; the observer below needs the warnings that tell of a
  // time brought back.
  log::SetFilter(log::Level::Warning);
  std::string warnings;
  const int observer = log::AddObserver([&](log::Level level, std::string_view line) {
    if (level == log::Level::Warning) warnings.append(line).push_back('\n');
  });
  // Taking the collected warnings also empties the buffer for the next load. A time that was kept
  // must have caused none.
  const auto expectLoads = [&](const char* path, const Json& saved, const Json& loaded, bool kept) {
    EXPECT_TRUE(Loaded(With(good, path, saved)).Dump() == With(good, path, loaded).Dump())
        << path << " = " << saved.Dump();
    EXPECT_EQ(std::exchange(warnings, {}).empty(), kept) << path << " = " << saved.Dump();
  };
  for (const auto& [path, latest, pastInDays] : cases) {
    const DateTime last = *DateTime::Parse(latest);
    // The latest time itself is still allowed; the first one past it is a second later (12:30:01
    // for 12:30:00) or, where only the date counts, a day later.
    const DateTime past = pastInDays ? last.AddDays(pastInDays) : last.AddSeconds(1);
    expectLoads(path, latest, latest, true);
    for (const DateTime& saved : {past, DateTime(2035, 6, 1)}) {
      expectLoads(path, saved.ToString(), latest, false);
    }
  }
  // The day on which the daily reward last opened by itself, as the end of loading counts it.
  expectLoads("QeustRecordDay", 20260304, 20260304, true);
  for (const int saved : {20260305, 20350101}) {
    expectLoads("QeustRecordDay", saved, 20260304, false);
  }
  // The observer holds a reference to the local warnings, so it must go before the test returns.
  log::RemoveObserver(observer);
}

TEST_F(SaveFileTest, AWorkerWhoseJobIsLostComesHome) {
  using enum SaveGame::CharacterShop::enumCharacterShopState;
  Player().listCharacterShop[23].state = employed;
  Player().cultivate.workingInfoList[0] = {.level = 0, .status = 1, .characterId = 23};
  // As long as the job names character 23, a load leaves that character employed.
  const Json working = Loaded(ToJson(Player()));
  EXPECT_EQ(Player().listCharacterShop[23].state, employed);
  // Without the record the job is gone, and a character still marked as employed would be tied to
  // nothing.
  Loaded(With(working, "cultivate", nullptr));
  EXPECT_EQ(Player().listCharacterShop[23].state, bough);
}

TEST_F(SaveFileTest, AFreeCharacterIsUnlockedWithoutTakingOverTheChoice) {
  const auto& rows = GameDesign::Instance()._FileLumora_Character._SheetCharacter;
  // The design rows are shared, so the price is 0 only while the holder starts and is put back at
  // once.
  const int price = std::exchange(const_cast<int&>(rows[5].coin_price), 0);
  StartHolder(file);
  const_cast<int&>(rows[5].coin_price) = price;
  EXPECT_EQ(Player().listCharacterShop[5].state,
            SaveGame::CharacterShop::enumCharacterShopState::bough);
  EXPECT_EQ(SaveGame::_this->GetCharacterPlaying(), 34);
}

}  // namespace
}  // namespace lumora
