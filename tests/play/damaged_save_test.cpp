// A save that is damaged in every member at once still shows its screens and plays its runs.

#include "core/net_time.h"
#include "data/save/materials.h"
#include "engine/base/files.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

// One way to spoil a save: every value that `hits` accepts is replaced by the JSON text in
// `replacement`. The name becomes the name of the test.
struct Damage {
  const char* name;
  bool (*hits)(const Json&);
  const char* replacement;
};

bool IsNumber(const Json& value) { return value.IsNumber(); }
bool IsList(const Json& value) { return value.IsArray(); }
// Covers strings, booleans and nulls as well as numbers. Objects are hit by none of these
// predicates, so the members of a save keep their names and only their values change.
bool IsPlain(const Json& value) { return !value.IsArray() && !value.IsObject(); }
bool IsDate(const Json& value) { return value.IsString() && DateTime::Parse(value.AsString()); }

constexpr Damage kDamages[] = {
    {"Nulled", IsPlain, "null"},
    {"Emptied", IsList, "[]"},
    {"Zero", IsNumber, "0"},
    {"Lowest", IsNumber, "-2147483648"},
    {"Highest", IsNumber, "2147483647"},
    {"Earliest", IsDate, R"("0001-01-01T00:00:00")"},
    {"Latest", IsDate, R"("9999-12-31T23:59:59Z")"},
};

// Copies the tree and replaces on the way down. The hit is tested first, so a list that matches is
// replaced whole and its items are not visited: {"a": [1, 2]} becomes {"a": []} under Emptied, but
// {"a": [0, 0]} under Zero.
Json Damaged(const Json& json, const Damage& damage) {
  if (damage.hits(json)) return Json::Parse(damage.replacement);
  if (IsPlain(json)) return json;
  Json copy;
  if (json.IsObject()) {
    for (const auto& [name, value] : json.members()) copy.Set(name, Damaged(value, damage));
  } else {
    // Made a list explicitly, so that one without items stays a list and does not remain a default
    // value.
    copy = Json::Array();
    for (const Json& item : json.items()) copy.Add(Damaged(item, damage));
  }
  return copy;
}

class DamagedSaveTest : public ScreensTest, public testing::WithParamInterface<Damage> {
 protected:
  // With a realm rebuilt, a worker away, a buff running and the hunt open.
  void MakeSave() {
    LaunchCleared(25);
    auto& player = Player();
    player.cultivate.progressInfoList[0] = {std::vector(8, true), true, 2};
    // The worker and the character set to employed on the next line must be the same, 23, for the
    // save to agree with itself before it is damaged.
    player.cultivate.workingInfoList[0] = {.level = 0, .status = 1, .characterId = 23};
    player.listCharacterShop[23].state = SaveGame::CharacterShop::enumCharacterShopState::employed;
    player._equipmentLevelEndTime = NetTime::Now().AddHours(1);
    // Called for its effect on the save; the answer is not needed.
    player._specialEvent.IsUnlocked();
  }
};

TEST_P(DamagedSaveTest, LoadsAndPlays) {
  // The save is made in a process apart, so the launch below has to build its state from the
  // damaged file alone.
  InOwnProcess([&] { MakeSave(); });
  const auto file = folder.path() / "data.json";
  Json damaged = Damaged(Json::Parse(*ReadFile(file)), GetParam());
  damaged.Set("ActionPlay", 0);  // It has no sign, so a negative one would be the wrong type.
  WriteFile(file, damaged.Dump());

  Launch();
  Wait(8);
  for (const std::string window :
       {"DancerShop", "SmeltShop", "Boosters", "Shop", "Settings", "LevelBaseMenu", "DailyTask",
        "TreatureHunter", "World", "Main"}) {
    Do("open " + window);
    AwaitWindow(window);
  }
  // Some damages leave this at zero or below, which must not stop the three runs from starting. A
  // higher number is kept, so the largest value is still put to use.
  Player().SetLabourNum(std::max(Player().LabourNum(), 5));
  for (const char* mode : {"level 25", "endless", "hunt"}) {
    Start(mode);
    if (HasPanel("OpenBox")) Collect();  // The item that a buff lends.
    Do("autoplay 3");
    for (const std::string boost : {"magnet", "slow", "invincible"}) Do("boost " + boost);
    // A runner that was started but does not move would fail here, even if nothing has thrown.
    EXPECT_GT(Do("autoplay 3")["runner"]["z"].AsFloat(), 20) << mode;
    Die(Death::MissThePlatform);
  }

  const auto& player = Player();
  // Taking the minimum tests all the amounts at once: the lowest number in the file must not
  // survive as a negative balance after loading and playing.
  EXPECT_GE(std::min(player.currentCoin(), player._star()), 0);
  EXPECT_GE(std::min({player.LabourNum(), player.NumInvincible(), MaterialStock(0)}), 0);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumora
