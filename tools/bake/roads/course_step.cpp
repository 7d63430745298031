// Turns `Level` and `Course` entries into course assets and the road templates that they list,
// and checks whatever the track builder and the tutorial rely on.
#include <set>

#include "bake/roads/plan_line.h"
#include "bake/roads/road_fairness.h"
#include "bake/roads/road_library.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "engine/base/enum.h"

namespace lumora::bake {
namespace {

using Road = RoadLibrary::Road;

constexpr int kLevelsPerWorld = 10;
constexpr int kFirstLevelThatNeedsSteering = 4;
constexpr int kLastShieldLesson = 7;
constexpr int kLastLesson = 9;
// From the start to the first road, and from the last road to the finish line.
constexpr float kSecondsAroundRoads = 7;
constexpr float kShortestLevel = 30, kLongestLevel = 90;
// So many pieces after a start or a revive share a spawn index. A shorter segment could be passed
// without the runner taking up its speed.
constexpr int kShortestSegment = 4;
// A new piece appears two pieces ahead of the runner, which must be beyond the fog.
constexpr float kShortestPiece = 130;

// Levels and courses both build their segments here, so both hand the runner the jump values from
// which Flight places rings and landings. A value changed here alone would put the runner beside
// them.
Node Segment(std::string name, float speed, const std::vector<const Road*>& roads, int take,
             bool shuffled) {
  Node paths = Node::List();
  for (const Road* road : roads) paths.Add("@" + road->path);
  return Node::Map({{"name", std::move(name)},
                    {"SpeedMove", speed},
                    {"JumpForce", kLongJumpForce},
                    {"ForceGravity", kLongJumpGravity},
                    {"JumpForceShortJump", kShortJumpForce},
                    {"ForceGravityShortJump", kShortJumpGravity},
                    {"ForceSpeedWhenToGround", kLandingPushForce},
                    {"RoadTake", take},
                    {"IsTakeRandomRoad", shuffled},
                    {"_listRoadTake", std::move(paths)}});
}

// A level's speed climbs evenly from its first road to its last.
std::vector<const Road*> LevelRoads(const Node& level, bool boss, RoadLibrary& library) {
  const Node& list = level.Require("roads");
  const Vec2 speeds = level.Require("speed").ToVec2();
  std::vector<const Road*> roads;
  int luckyCoins = 0, gifts = 0;
  for (const Node& item : list) {
    PlanLine line(item);
    // The size of `roads` is the index of the road being read. With speeds 20 to 30 over five
    // roads the steps are 20, 22.5, 25, 27.5 and 30, rounded to 20, 23, 25, 28 and 30. The maximum
    // with 1 keeps a single road from dividing by zero; it gets the first speed.
    const float along = float(roads.size()) / std::max(1, int(list.size()) - 1);
    RoadLibrary::Use use;
    use.speed = line.Option("speed").value_or(std::round(Lerp(speeds.x, speeds.y, along)));
    use.mirrored = line.Flag("mirror");
    // Gift and prizes share one count, so their numbers follow the order of the roads: a gift on
    // the second marked road is coin 2. On a line with both flags the gift takes the lower number.
    if (line.Flag("gift")) use.pickups.luckyGift = ++luckyCoins, ++gifts;
    if (line.Flag("prize")) use.pickups.luckyPrize = ++luckyCoins;
    line.Finish();
    roads.push_back(&library.Get(line.verb(), use, item));
  }
  if (roads.empty()) list.Fail("a level needs roads");
  if (boss && luckyCoins > 0) list.Fail("a boss level has no lucky coins");
  if (!boss && (luckyCoins != 3 || gifts != 1)) list.Fail("a level has one gift and two prizes");
  return roads;
}

// Walks the roads in running order, because the rules on gates and bosses depend on what came
// before, then judges the totals. The first broken rule ends the check.
void CheckLevel(const Node& level, int number, bool boss, const std::vector<const Road*>& roads) {
  float seconds = kSecondsAroundRoads;
  int worldChanges = 0, rounds = 0;
  const Road* before = nullptr;
  for (const Road* road : roads) {
    // Equal widths fail too: a gate on a head 9 wide may follow a tail 6 wide, but not one 9 wide.
    // The level's first road has nothing before it and passes.
    if (road->HasZone("ChangeTheme") && before && !before->layout.fight &&
        before->layout.tailWidth >= road->layout.headWidth) {
      level.Fail(
          "a gate follows a showdown or a narrower road, or the runner could meet a rail's end");
    }
    before = road;
    seconds += road->seconds();
    // Gates are counted before the fight is judged, so one on the fight's own road counts as well.
    // An odd count means the runner is away from the level's world: after one gate a fight is
    // allowed, after two it is not.
    worldChanges += road->CountZones("ChangeTheme");
    if (const auto& fight = road->layout.fight) {
      // Boss 3, for example, belongs to level 30.
      if (fight->boss * kLevelsPerWorld != number) level.Fail("has another level's boss");
      if (worldChanges % 2 == 0) level.Fail("a boss is fought in its own world");
      ++rounds;
    }
    if (road->HasLesson() && number > kLastLesson) level.Fail("lessons end with level 9");
    if (road->HasZone("InvincibleIns") &&
        (number > kLastShieldLesson || !road->HasZone("InvinciblePause"))) {
      level.Fail("the shield's lesson and its pause lie on one road, by level 7");
    }
  }
  if (seconds < kShortestLevel || seconds > kLongestLevel) {
    level.Fail(fmt::format("takes {:.0f} s; a level takes from 30 to 90", seconds));
  }
  // A boss level without gates passes here, but not as a whole: its fights would fail the odd
  // count above, and having none fails the count of rounds below.
  if (boss ? worldChanges % 2 != 0 : worldChanges > 0) {
    level.Fail("only a boss level changes world, and it changes back");
  }
  if (boss && rounds != (number == ConfigConst::BossLevel.back() ? 3 : 2)) {
    level.Fail("a boss's health lasts two rounds, and the last one's three");
  }
  if (roads.back()->HasZone("ChangeTheme")) {
    level.Fail("a revive at the finish lays the last road again, so it must not change the world");
  }
  if (roads.back()->layout.headWidth != roads.back()->layout.tailWidth) {
    level.Fail("the finish is matched to the last road's head, so its tail must be as wide");
  }
  // One road that calls for steering is enough to satisfy this.
  if (number >= kFirstLevelThatNeedsSteering &&
      std::ranges::all_of(roads, [](const Road* road) { return RunsItself(road->layout); })) {
    level.Fail("can be finished without steering");
  }
}

void MakeLevel(Bake& bake, const Entry& entry, RoadLibrary& library, std::set<std::string>& lists) {
  const Node& level = entry.body;
  level.AllowOnly({"speed", "roads"});
  // The entry's path is the level's number. It is placed at the level's body so that a path that
  // is no number is reported there.
  const int number = Node(entry.path).PlaceAt(level).Int();
  // Levels 1 to 10 fall in band 0 and 11 to 20 in band 1. The check below covers numbers under 1,
  // which the division alone would not catch: 0 also gives band 0. It must come before ThemeOrder
  // is indexed.
  const size_t band = (number - 1) / kLevelsPerWorld;
  if (number < 1 || band >= std::size(ConfigConst::ThemeOrder)) level.Fail("no such level");
  const bool boss = std::ranges::count(ConfigConst::BossLevel, number) > 0;
  const std::vector<const Road*> roads = LevelRoads(level, boss, library);
  CheckLevel(level, number, boss, roads);

  std::string list;
  // The segment has one SpeedMove for all its roads, so it takes the lowest of their slowest
  // paces, wherever that road stands in the order.
  float slowest = roads[0]->pace.slowest;
  for (const Road* road : roads) slowest = std::min(slowest, road->pace.slowest);
  // Only the roads' names are compared. Levels that differ just in speeds, mirroring or pickups
  // still count as the same.
  for (const Node& item : level["roads"]) list += PlanLine(item).verb() + " ";
  if (!lists.insert(list).second) level.Fail("another level has the same roads");

  Node asset = Node::Map({{"name", fmt::format("LevelBase_{}", number)},
                          {"_Theme", std::string(EnumName(ConfigConst::ThemeOrder[band]))},
                          {"_fromLevel", number},
                          {"_toLevel", number},
                          {"_listSeg", Node::List({Segment(fmt::format("LEVEL {}", number), slowest,
                                                           roads, int(roads.size()), false)})}});
  bake.AddEntry("DiffSegParams", "DiffSeg/LevelBaseMode/" + asset["name"].Text(),
                asset.PlaceAt(level));
}

// Unlike a level's, these roads share one speed, so that they can be laid in any order within the
// segment.
Node CourseSegment(const Node& segment, float speed, RoadLibrary& library) {
  segment.AllowOnly({"speed", "take", "roads"});
  std::vector<const Road*> roads;
  for (const Node& item : segment.Require("roads")) {
    PlanLine line(item);
    const RoadLibrary::Use use{speed, line.Flag("mirror"), {.endless = true}};
    line.Finish();
    roads.push_back(&library.Get(line.verb(), use, item));
    if (roads.back()->HasLesson() || roads.back()->layout.fight ||
        roads.back()->HasZone("ChangeTheme")) {
      item.Fail("lessons, bosses and changes of world belong in levels");
    }
    if (roads.back()->layout.end < kShortestPiece) item.Fail("too short to hide the next arrival");
  }
  // Without "take" the segment uses all its roads in the order written. Giving it also turns
  // shuffling on, even when it equals the number of roads.
  const int take = segment["take"].Int(int(roads.size()));
  if (take < kShortestSegment || take > int(roads.size())) {
    segment.Fail("a segment takes at least 4 roads, and no more than it has");
  }
  return Segment(fmt::format("SPEED {}", speed), speed, roads, take, segment.Has("take"));
}

void MakeCourse(Bake& bake, const Entry& entry, RoadLibrary& library) {
  const Node& course = entry.body;
  course.AllowOnly({"world", "starts", "segments"});
  Node segments = Node::List();
  std::optional<float> lastSpeed;
  for (const Node& segment : course.Require("segments")) {
    const float speed = segment.Require("speed").Float();
    // The first segment has nothing to be compared with, so any speed passes. Later ones may
    // repeat the speed before but not drop below it.
    if (lastSpeed && (speed < *lastSpeed || speed > *lastSpeed + kSpeedLag)) {
      segment.Fail("from one segment to the next the speed rises by 0 to 2");
    }
    lastSpeed = speed;
    segments.Add(CourseSegment(segment, speed, library));
  }
  // These are indices from 0 into the segments, for normal, hard and insane in that order;
  // fractions are cut off. They can be checked only now that the segments have been counted.
  const glm::ivec3 starts(course["starts"].ToVec3());
  for (const int start : {starts.x, starts.y, starts.z}) {
    if (start < 0 || start >= int(segments.size()))
      course.Fail("starts at a segment that it lacks");
  }
  // The name is what follows the last slash. With no slash, rfind gives npos, which plus 1 wraps
  // to 0, so the whole path is the name.
  Node asset = Node::Map({{"name", entry.path.substr(entry.path.rfind('/') + 1)},
                          {"_Theme", course["world"].Text("Ice")},
                          {"_startNormal", starts.x},
                          {"_startHard", starts.y},
                          {"_startInsane", starts.z},
                          {"_listSeg", std::move(segments)}});
  bake.AddEntry("DiffSegParams", entry.path, asset.PlaceAt(course));
}

// One library serves levels and courses alike, and its fixed roads are made first. `lists` also
// outlives the single level, since it is what finds two levels with the same roads.
void MakeCourses(Bake& bake) {
  RoadLibrary library(bake);
  library.MakeFixedRoads();
  std::set<std::string> lists;
  for (const Entry* level : bake.Entries("Level")) {
    bake.Try([&] { MakeLevel(bake, *level, library, lists); });
  }
  for (const Entry* course : bake.Entries("Course")) {
    bake.Try([&] { MakeCourse(bake, *course, library); });
  }
}

// A head start that skipped past the hunt's last road would begin its last segment again.
void CheckHuntOutlastsHeadStart(Bake& bake) {
  const Entry* hunt = bake.FindEntry("DiffSegParams", "DiffSeg/TreasureHunt");
  GameDesign& design = GameDesign::Instance();
  design.SetPathLoad("Design/");
  if (!hunt || !design.LoadAllData()) return;
  int roads = 0;
  // What counts is how many roads a segment takes, not how many it lists.
  for (const Node& segment : hunt->body["_listSeg"]) roads += segment["RoadTake"].Int();
  for (const auto& level : design._FileLumora_Shop._SheetHead_Start) {
    // Skipping exactly as many roads as there are fails too: with 40 roads a head start may skip
    // 39 at most.
    if (level.road_pass >= roads) hunt->body.Fail("has fewer roads than a head start skips");
  }
}

LUMORA_BAKE_STEP(Generate, MakeCourses);
// This reads the segments of finished assets, so it has to come after the step that generates
// them.
LUMORA_BAKE_STEP(Check, CheckHuntOutlastsHeadStart);

}  // namespace
}  // namespace lumora::bake
