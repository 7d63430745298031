// The monkey lives with a save through many launches. A seed decides all of such a life.
#include "play/monkey/monkey.h"

#include <deque>
#include <sstream>

#include "core/net_time.h"
#include "data/design/game_design.h"
#include "data/save/materials.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "meta/quests/daily_task_manager.h"
#include "play/monkey/soundness.h"
#include "support/play_test.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int kShortLife = 400;  // In actions.
constexpr int kLongLife = 2500;
constexpr int kLongestLaunch = 800;
constexpr size_t kCommandsShown = 25;
constexpr std::array kHeights{960, 960, 1260, 720};

void LightRealms(int count) {
  for (int i = 0; i < count; ++i) {
    auto& realm = Player().cultivate.progressInfoList.at(i);
    realm.cleanFinished = true;
    realm.unlockProgress.assign(realm.kSteps, true);
    realm.unlockedAll = realm.kLit;
  }
}

// Only a daily quest leads to the smelt shop or the booster shop, and the first days' lead to
// neither. The player has had quests for some days, and today's first two lead to those shops.
void GiveQuestsToShops() {
  using enum SaveGame::QuestNew::QuestTypeNew;
  auto& player = Player();
  const DateTime today = NetTime::NowCurrentTimeZone().Date();
  player.DailyTaskFirstStartTime = today.AddDays(-DailyTaskManager::kFixedDays);
  player.CurrentDailyTaskTime = today;
  DailyTaskManager::Instance().CheckDialyTaskValue();
  const auto& rows = GameDesign::Instance()._FileLumoran_Quest_new._SheetQuest;
  int slot = 0;
  for (const auto type : {_Smelt, _Upgarde_Prop}) {
    int row = 0;
    while (rows.Has(row) && rows[row].type != int(type)) ++row;
    player._questNew.at(slot++).ResetValue(row);
  }
}

// Often short of something, so that the offers come up.
void MakeMiddle(RandomStream& random) {
  const int cleared = random.Range(5, 30);
  Player()._current_max_level_mode_lvl = cleared - 1;
  LightRealms(cleared / 10 + random.Range(0, 2));
  Player().SetCurrentCoin(random.Range(0, 4000));
  Player().SetStar(random.Range(0, 30));
  Player().SetLabourNum(random.Range(0, 20));
  GiveQuestsToShops();
}

void MakeRich(RandomStream& random) {
  const int lit = random.Range(3, 7);
  Player()._current_max_level_mode_lvl = std::min(lit * 10 + 9, SaveGame::GetMaxLevel()) - 1;
  LightRealms(lit);
  Player().SetCurrentCoin(5'000'000);
  Player().SetStar(20'000);
  Player().SetLabourNum(500);
  Player()._numKey = Player()._numHeadStart = Player()._numDoubleScore = 50;
  Player().SetNumTimeShift(50);
  for (int id = 0; id < 6; ++id) MaterialStock(id) = 900;
  GiveQuestsToShops();
  if (random.Range(0, 2) == 0) return;
  SaveGame::_this->UnlockAllCharacters();
  SaveGame::_this->UnlockAllPets();
}

std::string LastLines(const std::string& text) {
  std::deque<std::string> last;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    last.push_back(line);
    if (last.size() > kCommandsShown) last.pop_front();
  }
  return fmt::format("{}", fmt::join(last, "; "));
}

class MonkeyTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // The seed's remainder by three picks a new, a middle or a rich save. Answers the actions done.
  int Live(int seed, int actions) {
    RandomStream random(seed);
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry);
    options.now = kLaunchTime;
    options.height = kHeights[random.Range(0, int(kHeights.size()))];
    options.launch.seed = seed;
    if (seed % 3 != 0) {
      const auto make = seed % 3 == 1 ? MakeMiddle : MakeRich;
      InOwnProcess([&] { LaunchPastTutorial([&] { make(random); }); });
    }

    int done = 0;
    while (done < actions) {
      const float share = random.Value();
      const int length = std::min(actions - done, 1 + int(kLongestLaunch * share * share));
      options.launch.seed = random.Next() % 1'000'000;
      const std::optional<int> played = PlayOneLaunch(seed, length, random.Value() < 0.25f);
      if (!played) break;
      done += *played;
      // Now and then the device's clock has been put back.
      const int minutes = random.Value() < 0.5f ? 0 : random.Range(-200, 2000);
      options.now =
          (*DateTime::Parse(options.now) + TimeSpan::FromSeconds(minutes * 60)).ToString();
    }
    return done;
  }

 private:
  // Answers the actions done, which a quit from the settings makes fewer and a game adrift more.
  // Keeps the folder as the launch found it, with the script, if anything goes wrong.
  std::optional<int> PlayOneLaunch(int seed, int actions, bool killed) {
    const TempFolder replay;
    const fs::path script = replay.path() / "script";
    const fs::path count = replay.path() / "actions";
    fs::copy(folder.path(), replay.path(), fs::copy_options::recursive);
    const DriverOptions launched = options;
    try {
      InOwnProcess([&] {
        StartDriver();
        Monkey monkey(*driver, *options.launch.seed, script);
        int done = 0;
        for (; (done < actions || monkey.adrift()) && !Lifecycle::quitRequested(); ++done) {
          monkey.Act();
        }
        WriteFile(count, std::to_string(done));
        if (!killed) return;
        Lifecycle::onQuit.Clear();
      });
      return std::stoi(ReadFile(count).value_or("0"));
    } catch (const Fault& fault) {
      const fs::path kept = fs::temp_directory_path() / fmt::format("lumora-monkey-{}", seed);
      fs::remove_all(kept);
      fs::copy(replay.path(), kept, fs::copy_options::recursive);
      ADD_FAILURE() << fmt::format(
          "seed {}: {}\nlast commands: {}\nreplay on a copy of the folder: lumora-drive --data-dir "
          "{} --seed {} --now {} --size {}x{} < {}/script",
          seed, fault.what(), LastLines(ReadFile(script).value_or("")), kept.string(),
          *launched.launch.seed, launched.now, launched.width, launched.height, kept.string());
      return std::nullopt;
    }
  }
};

TEST_P(MonkeyTest, FindsNothingWrong) { Live(GetParam(), kShortLife); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 6));

// The hub leads on. A lesson's dim left over it with no step behind it takes every tap and leads
// nowhere.
TEST_F(MonkeyTest, TellsAHubFromADeadEnd) {
  InOwnProcess([&] {
    LaunchPastTutorial();
    EXPECT_TRUE(AtUsableHub(State(), Do("ui")));
    Do("open TutorialHint 一课");
    Wait(1);
    EXPECT_FALSE(AtUsableHub(State(), Do("ui")));
    const TempFolder replay;
    Monkey monkey(*driver, 1, replay.path() / "script");
    try {
      for (int i = 0; i < kShortLife * 2; ++i) monkey.Act();
      ADD_FAILURE() << "the dead end went unnoticed";
    } catch (const Fault& fault) {
      EXPECT_NE(std::string_view(fault.what()).find("nothing leads on"), std::string_view::npos)
          << fault.what();
    }
  });
}

// Run by hand; docs/driver.md says how.
TEST_F(MonkeyTest, DISABLED_LongRun) {
  int first = 0, last = 399;
  if (const char* seeds = std::getenv("LUMORA_MONKEY_SEEDS")) {
    if (std::sscanf(seeds, "%d-%d", &first, &last) < 2) last = first;
  }
  for (int seed = first; seed <= last; ++seed) {
    fmt::print("seed {}: {} actions\n", seed, Live(seed, kLongLife));
  }
}

}  // namespace
}  // namespace lumora
