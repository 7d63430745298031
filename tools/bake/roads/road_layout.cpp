/*
 * Lays out a road from its plan, for one pace. FromPlan feeds the lines in order to a Surveyor,
 * which looks up each verb's method and lets it add to the layout. A floor extends the road, and
 * the other verbs place things relative to the platform named last. A leap stays pending until the
 * next floor, because only then are the landing's height and place known. Lengths along z stretch
 * with the pace while widths do not, and what the runner must steer round also becomes a barrier
 * for the fairness check.
 */
#include "bake/roads/road_layout.h"

#include <map>

#include "bake/roads/plan_line.h"

namespace lumora::bake {
namespace {

// The ring before a leap lies this far from the floor's edge. Together with kTakeOffLead the
// runner leaves the ground 3.2 before the edge.
constexpr float kHintBeforeEdge = 2.5f;
// The runner leaves the ground this far before a hint's middle.
constexpr float kTakeOffLead = 0.7f;
// How far past the edge the slowest runner comes down.
constexpr float kLandingDepth = 4;
// The push of a landing has died away after this much road, and no longer lengthens a jump.
constexpr float kSettleDistance = 6;
// A jump is long only when the runner finds no ground this far ahead.
constexpr float kGroundProbe = 10;
// A ring in the air hangs this far below the top of the leap that reaches it.
constexpr float kBounceBelowPeak = 2.3f;
// Seconds from a hop's take-off to its hurdle. The short jump rises for about 0.45 s, so the
// runner crosses the hurdle close to the top.
constexpr float kHurdleTime = 0.4f;
// A ring, unlike an obstacle, only has to be brushed.
constexpr float kRingGrace = 0.6f;
constexpr float kPickupHeight = 1.1f;
constexpr float kCoinSpacing = 4;
// Seconds of flight per coin in an arc, until AddArc's upper limit spreads them wider.
constexpr float kArcCoinInterval = 0.18f;
constexpr float kFarAside = 100;

constexpr float kBlockWidth = 3;
constexpr float kWallDepth = 1.5f;
constexpr float kBoulderSize = 2;
constexpr float kCliffWidth = 2;
constexpr float kSandfallWidth = 3;
constexpr float kStoneSize = 2.2f;
// A rolling stone has come no further than this when the runner passes it.
constexpr float kRollReach = 11;

// A showdown, in seconds: the taps, the offer of the super hit, and the boss's death with the
// camera's return.
constexpr float kTappingSeconds = 2.6f, kSuperHitSeconds = 1.2f, kBossDeathSeconds = 2.5f;
constexpr float kRailedWidth = 12;

using Platform = RoadLayout::Platform;
using Spot = RoadLayout::Spot;

float Ease(float t) { return glm::smoothstep(0.f, 1.f, t); }
float WholeTiles(float length) { return std::round(length / kTileLength) * kTileLength; }

// Holds the state that gives a line its meaning: the platform named last, its stretch, a leap
// still open, and where jumping is allowed again. Lines must therefore be read in the plan's
// order, and one Surveyor makes one road.
class Surveyor {
 public:
  Surveyor(const Pace& pace, float start) : pace_(pace) { road_.end = start; }

  void Read(const Node& source) {
    static const std::map<std::string, void (Surveyor::*)(PlanLine&), std::less<>> kVerbs = {
        {"floor", &Surveyor::Floor},       {"also", &Surveyor::Also},
        {"leap", &Surveyor::Leap},         {"bounce", &Surveyor::Bounce},
        {"hop", &Surveyor::Hop},           {"rock", &Surveyor::Boulders},
        {"pillar", &Surveyor::Boulders},   {"wall", &Surveyor::Wall},
        {"door", &Surveyor::Door},         {"canyon", &Surveyor::Canyon},
        {"coins", &Surveyor::Coins},       {"gift", &Surveyor::Pickup},
        {"prize", &Surveyor::Pickup},      {"zone", &Surveyor::Zone},
        {"lesson", &Surveyor::Zone},       {"put", &Surveyor::Put},
        {"sandfall", &Surveyor::Sandfall}, {"mark", &Surveyor::Put},
        {"rails", &Surveyor::Rails},       {"boss", &Surveyor::Boss},
        {"stone", &Surveyor::Stones},      {"roller", &Surveyor::Stones},
        {"weapon", &Surveyor::Weapons},    {"orb", &Surveyor::Weapons},
        {"showdown", &Surveyor::Showdown}};
    PlanLine line(source);
    const auto verb = kVerbs.find(line.verb());
    if (verb == kVerbs.end()) line.Fail(fmt::format("a plan has no verb '{}'", line.verb()));
    // Thanks to this check the other verbs can count on a current platform. A bounce is let
    // through because it belongs inside a leap; without one, Bounce itself refuses it.
    if (line.verb() != "floor" && line.verb() != "bounce" && (leap_ || road_.platforms.empty())) {
      line.Fail("a floor must come first, and after every leap");
    }
    (this->*verb->second)(line);
    line.Finish();
  }

  RoadLayout Finish(const Node& plan) {
    if (leap_ || road_.platforms.empty()) plan.Fail("a plan ends on a floor");
    if (road_.fight && !road_.fight->closed) plan.Fail("a fight ends in a showdown");
    const Platform& head = road_.platforms.front();
    // The tail is the last `floor`, not the last platform, which may be one of its lanes.
    const Platform& tail = road_.platforms[row_];
    for (const Platform* end : {&head, &tail}) {
      if (end->start.x != 0 || end->start.y != 0 || end->width < 6) {
        plan.Fail("to join others, a road begins and ends at x 0, y 0 and at least 6 wide");
      }
    }
    road_.headWidth = head.width;
    road_.tailWidth = tail.width;
    return std::move(road_);
  }

 private:
  struct Ring {
    float x, width;
  };
  // A leap is laid out once the floor after it is known.
  struct PendingLeap {
    const Node* line;
    Vec3 from;
    bool coins;
    std::optional<float> prizeX;
    std::vector<Ring> bounces = {};
  };

  // A floor starts where the road ends, at the same height unless the plan gives a y. After a
  // leap, Land moves it further on, so the row, the road's end and the settling distance are
  // worked out only afterwards.
  void Floor(PlanLine& line) {
    const float lastY = road_.platforms.empty() ? 0 : current().start.y;
    Platform platform = ReadPlatform(line, {0, line.Option("y").value_or(lastY), road_.end});
    if (leap_) {
      Land(platform, line);
    } else if (platform.start.y != lastY) {
      line.Fail("only a leap changes height");
    }
    if (platform.landing > 0) clearFrom_ = platform.start.z + platform.landing + kSettleDistance;
    row_ = road_.platforms.size();
    road_.end = platform.end();
    road_.platforms.push_back(platform);
  }

  // Adds a lane beside the last floor, from the same z and height. It may be shorter than that
  // floor but not longer, so the road's end stays put.
  void Also(PlanLine& line) {
    Platform& first = road_.platforms[row_];
    Platform lane = ReadPlatform(line, first.start);
    if (lane.end() > road_.end) line.Fail("a lane is no longer than its floor");
    for (size_t i = row_; i < road_.platforms.size(); ++i) {
      // Two rings touched at once would each add their force to the jump.
      const Platform& other = road_.platforms[i];
      // The gap between the two lanes' edges. Lanes 3 wide at x -3 and 3 are 3 apart and pass; at
      // -1.5 and 1.5 they touch and fail.
      const float apart = std::abs(lane.start.x - other.start.x) - (lane.width + other.width) / 2;
      if (apart <= 2 * kRunnerHalfWidth && lane.end() == other.end()) {
        line.Fail("lanes that end together lie more than the runner's width apart");
      }
    }
    lane.landing = first.landing;
    // `first` refers into the vector, so it is used for the last time before the push, which may
    // move the platforms.
    lane.forked = first.forked = true;
    road_.platforms.push_back(lane);
  }

  Platform ReadPlatform(PlanLine& line, Vec3 start) {
    const Vec2 size = line.Size();
    if (std::fmod(size.x, 3) != 0 || size.x < 3 || size.x > 12) {
      line.Fail("a floor is 3, 6, 9 or 12 wide");
    }
    if (size.y <= 0 || size.y != WholeTiles(size.y)) line.Fail("a floor's length goes in tens");
    // The stretched length is rounded to whole tiles, and `stretch_` keeps the ratio that results.
    // A floor of 40 at a stretch of 1.3 would be 52 and becomes 50, so the ratio is 1.25 and a
    // point at 20 moves to 25.
    const float length = WholeTiles(size.y * pace_.stretch);
    stretch_ = length / size.y;
    start.x = Side(line.Option("x").value_or(0));
    return {start, size.x, length};
  }

  void Leap(PlanLine& line) {
    const std::optional<Vec2> narrow = line.Pair("ring");
    const float z = road_.end - kHintBeforeEdge;
    RequireClear(z, line);
    Vec3 from{};
    for (size_t i = row_; i < road_.platforms.size(); ++i) {
      const Platform& lane = road_.platforms[i];
      // Lanes that stop short of the row's end get no ring. All rings of a leap share one z, so
      // whichever comes last serves for the take-off.
      if (lane.end() < road_.end) continue;
      from = AddRing(lane, z, narrow, true, line);
    }
    leap_ = {&line.source(), from - kForward * kTakeOffLead, line.Flag("coins"),
             line.Option("prize")};
  }

  void Bounce(PlanLine& line) {
    if (!leap_) line.Fail("a bounce follows a leap");
    // The ring hangs at one z, which a runner at another speed would pass too high or too low.
    if (pace_.slowest != pace_.speed) line.Fail("a ring in the air needs one exact speed");
    // The line's bare number is read as z but means x here, since Land works out the ring's z from
    // the flight.
    const float x = line.Points()[0].z;
    leap_->bounces.push_back({Side(x), line.Option("w").value_or(6)});
  }

  // Moves `platform` out to where the pending leap comes down.
  void Land(Platform& platform, const PlanLine& line) {
    const Flight flight(kLongJumpForce, pace_.gravity);
    Vec3 from = leap_->from;
    // Extra forward speed, in units a second. It is 0 for the first flight and 4 after a bounce,
    // from a force of 200 over a step of 0.02; further bounces set it again rather than add to it.
    float push = 0;
    for (const Ring& ring : leap_->bounces) {
      const float rise = flight.peak() - kBounceBelowPeak;
      // Each bounce is met on the way down. With an extra gravity of 3000 the peak is 7.99, so the
      // ring hangs 5.69 above the last take-off and is reached after about 0.9 s.
      const float time = flight.TimeTo(rise);
      const Vec3 to{ring.x, from.y + rise, from.z + (pace_.speed + push) * time};
      if (leap_->coins) AddArc(flight, from, to, time, *leap_->line);
      road_.hints.push_back({to + kForward * kTakeOffLead, ring.width, false});
      // Barring the rest of the slice makes the fairness check prove that the runner can steer to
      // this ring.
      BarAllBut(ring, -kFarAside, kFarAside, to.z, *leap_->line);
      from = to;
      // A bounce counts as a landing, and in the air nothing wears its push off.
      push = kLandingPushForce * kPhysicsStep;
    }

    const float rise = platform.start.y - from.y;
    // A leap may climb about half its peak, measured from the last take-off: a step up of 4 passes
    // when the peak is 7.99. A floor below the take-off is no problem here.
    if (rise > flight.peak() / 2 + 0.1f) line.Fail("too high to leap on to");
    const float time = flight.TimeTo(rise);
    const Vec3 to{platform.start.x, platform.start.y, from.z + (pace_.speed + push) * time};
    // The floor starts where the slowest runner still lands 4 deep, while `landing` is measured
    // for full speed. For a level leap from z 96.8 lasting 1.086 s, speeds of 28 and 30 come down
    // at 127.2 and 129.4; the floor starts at 123 and `landing` is about 6.4.
    platform.start.z = std::round(from.z + (pace_.slowest + push) * time - kLandingDepth);
    platform.landing = to.z - platform.start.z;
    // Ground within 10 ahead of the take-off would turn the jump into a short one. The distance
    // counts from the first take-off, before any bounce.
    if (platform.start.z < leap_->from.z + kGroundProbe + 1) line.Fail("too near for a long jump");
    if (platform.landing > platform.length - kSettleDistance) line.Fail("too short to land on");

    // One span covers the whole leap with its bounces, during which the fairness check asks for no
    // floor.
    road_.leaps.push_back({leap_->from.z, to.z});
    if (leap_->coins) AddArc(flight, from, to, time, *leap_->line);
    if (leap_->prizeX) {
      // The prize hangs at the top of the last flight, or just past its halfway time if that is
      // sooner. In a level leap of 1.086 s the top comes at 0.676 s and the other at 0.593 s, so
      // the latter is used.
      const float when = std::min(flight.riseTime(), time / 2 + 0.05f);
      road_.prize = {{Side(*leap_->prizeX), from.y + flight.Height(when) + kPickupHeight,
                      Lerp(from.z, to.z, when / time)},
                     leap_->line};
    }
    // Closing the leap lets Read accept verbs other than floor and bounce again.
    leap_.reset();
  }

  // Works back from the hurdle to the take-off. At speed 30 the runner leaves the ground 12 before
  // it and lands about 9 beyond it.
  void Hop(PlanLine& line) {
    const Platform& platform = current();
    const Flight flight(kShortJumpForce, kShortJumpGravity);
    const float hurdle = Points(line)[0].z;
    const float takeOff = hurdle - kHurdleTime * pace_.speed;
    const float time = flight.TimeTo(0);
    const float landing = takeOff + time * pace_.speed;
    RequireClear(takeOff, line);
    // The floor must hold the landing and also reach past the ground probe, or the runner would
    // find no ground ahead and jump long.
    if (std::max(landing, takeOff + kGroundProbe) > platform.end()) {
      line.Fail("a hop must come down on its own floor");
    }
    clearFrom_ = landing + 2;

    const Vec3 ring = AddRing(platform, takeOff + kTakeOffLead, line.Pair("ring"), false, line);
    // A hurdle fills the floor's width and gets no barrier, because it is jumped and not steered
    // round. With a narrowed ring, AddRing bars the sides instead.
    AddBlocks("Hurdle", left(), right(), hurdle);
    if (line.Flag("coins")) {
      AddArc(flight, {ring.x, ring.y, takeOff}, {ring.x, ring.y, landing}, time, line.source());
    }
  }

  // A ring is as wide as its platform unless the plan narrows it.
  Vec3 AddRing(const Platform& platform, float z, std::optional<Vec2> narrow, bool leap,
               const PlanLine& line) {
    const Vec3 start = platform.start;
    const Ring ring =
        narrow ? Ring{start.x + Side(narrow->x), narrow->y} : Ring{start.x, platform.width};
    // The sides of a narrowed ring are barred up to the platform's edges, so a road passes only if
    // the runner can reach the ring in time.
    if (narrow) {
      BarAllBut(ring, start.x - platform.width / 2, start.x + platform.width / 2, z, line.source());
    }
    return road_.hints.emplace_back(Vec3{ring.x, start.y, z}, ring.width, leap).at;
  }

  // These barriers have no depth; the fairness check adds the runner's half width in z. For a ring
  // 3 wide they leave 2.1 to either side, of which that check's margin of 0.8 leaves 1.3 for the
  // runner's middle.
  void BarAllBut(Ring ring, float from, float to, float z, const Node& line) {
    const float reach = ring.width / 2 + kRingGrace;
    if (from < ring.x - reach) road_.barriers.push_back({{from, z}, {ring.x - reach, z}, &line});
    if (to > ring.x + reach) road_.barriers.push_back({{ring.x + reach, z}, {to, z}, &line});
  }

  void RequireClear(float z, const PlanLine& line) const {
    if (z < clearFrom_) line.Fail("the runner has not settled from the last jump yet");
  }

  void AddArc(const Flight& flight, Vec3 from, Vec3 to, float duration, const Node& line) {
    std::vector<Spot>& arc = road_.coinArcs.emplace_back();
    // Both ends of the flight stay free of coins. A flight of 1.086 s gives 6 steps and so 5
    // coins; one under 0.36 s gives none.
    const int steps = std::min(int(duration / kArcCoinInterval), 8);
    for (int i = 1; i < steps; ++i) {
      const float t = float(i) / steps;
      arc.push_back({{Lerp(from.x, to.x, t), from.y + flight.Height(t * duration) + kPickupHeight,
                      Lerp(from.z, to.z, t)},
                     &line});
    }
  }

  void Boulders(PlanLine& line) {
    for (const Vec3& at : Points(line)) {
      // Quarter turns keep the footprint, and keep neighbours from looking alike.
      const float turn = road_.obstacles.size() * 3 % 4 * 90;
      road_.obstacles.push_back({line.verb() == "rock" ? "Rock" : "Pillar", at, 1, turn});
      Bar(at, {kBoulderSize, kBoulderSize}, line);
    }
  }

  void Wall(PlanLine& line) {
    const Vec3 at = Points(line)[0];
    const float width = line.Option("w").value_or(kBlockWidth);
    AddWall(at.x - width / 2, at.x + width / 2, at.z, line);
  }

  // The point is the middle of the gap. On a floor 9 wide, a door at x -2 with the default width
  // of 4 leaves 0.5 on the left, which AddWall drops, and 4.5 on the right.
  void Door(PlanLine& line) {
    const Vec3 at = Points(line)[0];
    const float width = line.Option("w").value_or(4);
    AddWall(left(), at.x - width / 2, at.z, line);
    AddWall(at.x + width / 2, right(), at.z, line);
  }

  void AddWall(float from, float to, float z, const PlanLine& line) {
    // This also covers a door that reaches past the floor's edge, where the width would be
    // negative.
    if (to - from < 1) return;
    AddBlocks("Wall", from, to, z);
    Bar({(from + to) / 2, 0, z}, {to - from, kWallDepth}, line);
  }

  void AddBlocks(const char* kind, float from, float to, float z) {
    // The blocks are scaled to fill the width exactly: 4.5 is filled by two blocks of 2.25, each
    // at a scale of 0.75.
    const int count = std::max(1, int(std::round((to - from) / kBlockWidth)));
    const float width = (to - from) / count;
    for (int i = 0; i < count; ++i) {
      const Vec3 at{from + (i + 0.5f) * width, current().start.y, z};
      road_.obstacles.push_back({kind, at, width / kBlockWidth});
    }
  }

  void Canyon(PlanLine& line) {
    const Vec3 mouth = Points(line)[0];
    const float width = line.Option("w").value_or(4);
    const float length = WholeTiles(line.Option("length").value_or(30) * stretch_);
    for (const float side : {-1.f, 1.f}) {
      // `w` is the free width between the cliffs. With 4, their middles lie 3 from the canyon's
      // middle and their inner faces 2.
      const Vec3 start = mouth + kRight * side * (width + kCliffWidth) / 2.f;
      for (float z = kTileLength / 2; z < length; z += kTileLength) {
        road_.obstacles.push_back({"Cliff", start + kForward * z, 1, side < 0 ? 0.f : 180.f});
      }
      Bar(start + kForward * length / 2.f, {kCliffWidth, length}, line);
    }
    road_.zones.push_back({"TrickshotsPassThroughCanyon", mouth + kForward * (length - 2), width});
  }

  void Bar(Vec3 middle, Vec2 size, const PlanLine& line) {
    const Vec2 at{middle.x, middle.z};
    // The barrier keeps the address of the plan's line to name it when a check fails, so the plan
    // must outlive the layout.
    road_.barriers.push_back({at - size / 2.f, at + size / 2.f, &line.source()});
  }

  // Evenly spaced along z, swinging smoothly from each point to the next.
  void Coins(PlanLine& line) {
    const std::vector<Vec3> points = Points(line);
    if (points.size() < 2) line.Fail("a line of coins runs between at least two points");
    const float spacing = line.Option("every").value_or(kCoinSpacing) * pace_.stretch;
    // This also keeps the loop below from running forever on a spacing of 0.
    if (spacing < 1) line.Fail("coins lie at least 1 apart");
    std::vector<Spot>& coins = road_.coinLines.emplace_back();
    size_t next = 1;
    // The inner search stays within the points, because z never passes the last one.
    for (float z = points[0].z; z <= points.back().z; z += spacing) {
      while (points[next].z < z) ++next;
      const Vec3 a = points[next - 1], b = points[next];
      // The swing is slow at both points and quick between them: from x 0 to 4, a quarter of the
      // way along z gives 0.625 and halfway gives 2.
      const Vec3 at = Lerp(a, b, Ease(InverseLerp(a.z, b.z, z)));
      coins.push_back({{at.x, at.y + kPickupHeight, z}, &line.source()});
    }
  }

  void Pickup(PlanLine& line) {
    (line.verb() == "gift" ? road_.gift : road_.prize) =
        Spot{Points(line)[0] + kUp * kPickupHeight, &line.source()};
  }

  // The word has to be read before the points, which would stop at it. For a lesson it becomes the
  // zone's text, otherwise it is the zone's tag.
  void Zone(PlanLine& line) {
    const std::string word = line.Word();
    const Vec3 at = Points(line)[0];
    road_.zones.push_back(line.verb() == "lesson"
                              ? RoadLayout::Zone{"TutorialEvent", at, 0, word}
                              : RoadLayout::Zone{word, at, line.Option("w").value_or(0)});
  }

  void Sandfall(PlanLine& line) {
    for (const Vec3& at : Points(line)) {
      road_.sandfalls.push_back(at);
      road_.zones.push_back({"SandFallColide", at, kSandfallWidth});
    }
  }

  void Put(PlanLine& line) {
    const std::string name = line.Word();
    for (const Vec3& at : Points(line)) {
      (line.verb() == "put" ? road_.props : road_.marks).push_back({name, at});
    }
  }

  void Rails(PlanLine& line) {
    const Platform& platform = current();
    if (platform.width != kRailedWidth) line.Fail("rails stand on a floor 12 wide");
    for (float z = 0; z < platform.length; z += kTileLength) {
      road_.props.push_back({"Prefabs/Boss/Rails", platform.start + kForward * z});
    }
  }

  void Boss(PlanLine& line) {
    if (road_.fight) line.Fail("a road has one boss");
    const int boss = Node(line.Word()).PlaceAt(line.source()).Int();
    const Vec3 at = Points(line)[0];
    road_.fight =
        RoadLayout::Fight{boss, at.z, int(line.Option("spare").value_or(0)), &line.source()};
    road_.zones.push_back({"HailStoneBegin", at});
  }

  // Gives the fight that stones and weapons are added to, and fails before the boss or after the
  // showdown.
  RoadLayout::Fight& OpenFight(const PlanLine& line) {
    if (!road_.fight || road_.fight->closed) line.Fail("belongs between a boss and its showdown");
    return *road_.fight;
  }

  // Every stone counts as fallen, so the road is fair whichever of them stay up.
  void Stones(PlanLine& line) {
    const bool rolls = line.verb() == "roller";
    const float reach = rolls ? kRollReach : 0;
    for (const Vec3& at : Points(line)) {
      OpenFight(line).stones.push_back({at, rolls, &line.source()});
      // A roller's barrier stretches 11 towards the runner, to cover where the stone may have
      // rolled. It spans from 12.1 before the point to 1.1 after it, while a falling stone's spans
      // 1.1 either way.
      Bar(at - kForward * reach / 2.f, {kStoneSize, kStoneSize + reach}, line);
    }
  }

  void Weapons(PlanLine& line) {
    RoadLayout::Fight& fight = OpenFight(line);
    for (const Vec3& at : Points(line)) {
      (line.verb() == "orb" ? fight.orbs : fight.weapons).push_back(at + kUp * kPickupHeight);
    }
  }

  // The runner is out of sight and cannot be steered, so this floor is bare, railed and timed.
  void Showdown(PlanLine& line) {
    // Closing the fight first means that stones or weapons on later lines are refused, and it is
    // what Finish looks for.
    OpenFight(line).closed = true;
    // The edge of the platform before must lie inside the rails, 6 from the middle. A floor 9 wide
    // passes at x 0, with its edge at 4.5, but not at x 3, with its edge at 7.5.
    if (std::abs(current().start.x) + current().width / 2 >= kRailedWidth / 2 ||
        current().start.y != 0) {
      line.Fail(
          "a showdown follows a narrower floor at y 0, or the runner could meet a rail's end");
    }
    const float seconds = kTappingSeconds + kSuperHitSeconds + kBossDeathSeconds;
    // At speed 30 the 6.3 s take 189, and one tile more makes 199, rounded to 200. The extra tile
    // pays for the half tile before the first zone and for the half that rounding may take away.
    const Platform floor{kForward * road_.end, kRailedWidth,
                         WholeTiles(seconds * pace_.speed + kTileLength)};
    // This floor does not pass through Floor, so the row and the road's end are set here. It must
    // be added before Rails, which works on the current platform.
    row_ = road_.platforms.size();
    road_.end = floor.end();
    road_.platforms.push_back(floor);
    Rails(line);

    const auto zone = [&](const char* tag, float after) {
      // Turns seconds into distance from a point half a tile in. With tiles of 10 and a speed of
      // 30, the super hit comes 83 into the floor and the OverHit zone 119.
      road_.zones.push_back(
          {tag, floor.start + kForward * (kTileLength / 2 + after * pace_.speed)});
    };
    zone("HailStoneEnd", 0);
    zone("BossStoneStartHit", 0);
    zone("BossSuperHit", kTappingSeconds);
    zone("OverHit", kTappingSeconds + kSuperHitSeconds);
  }

  // A plan's points count from the start of the platform named last.
  std::vector<Vec3> Points(PlanLine& line) const {
    std::vector<Vec3> points = line.Points();
    for (Vec3& point : points) {
      // Mirroring flips x about the platform's own middle, and only z is stretched.
      point = current().start + Vec3{Side(point.x), point.y, point.z * stretch_};
    }
    return points;
  }

  float Side(float x) const { return pace_.mirrored && x != 0 ? -x : x; }
  // The platform named last, which may be a lane. `row_` stays at the floor that the lanes belong
  // to.
  const Platform& current() const { return road_.platforms.back(); }
  float left() const { return current().start.x - current().width / 2; }
  float right() const { return current().start.x + current().width / 2; }

  const Pace pace_;
  RoadLayout road_;
  std::optional<PendingLeap> leap_;
  size_t row_ = 0;       // the last `floor`; the platforms after it are its lanes
  float stretch_ = 1;    // of the platform named last
  float clearFrom_ = 0;  // the nearest z at which the runner may jump again
};

}  // namespace

RoadLayout RoadLayout::FromPlan(const Node& plan, const Pace& pace, float start) {
  Surveyor surveyor(pace, start);
  // The order matters: a line is placed by the floors and leaps before it.
  for (const Node& line : plan) surveyor.Read(line);
  return surveyor.Finish(plan);
}

}  // namespace lumora::bake
