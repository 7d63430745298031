/*
 * Tracks, slice by slice along z, where across the road the runner's middle can be. CheckFairness
 * widens the reachable spans by the steering that one slice allows, cuts them down to what RoomAt
 * leaves free, and fails once nothing is left. A second pass from the tail strikes out places that
 * lead to a dead end, and coins and pickups are tested against what remains. RunsItself asks
 * RoomAt the simpler question of whether x 0 stays free, with no slack.
 */
#include "bake/roads/road_fairness.h"

namespace lumora::bake {
namespace {

// The runner manages 8 and 13 units a second.
constexpr float kFairGroundSteering = 5.5f;
constexpr float kFairAirSteering = 8;
// Room to spare between the runner's side and an obstacle, or the edge that would drop it.
constexpr float kObstacleSlack = 0.4f;
constexpr float kEdgeSlack = 0.8f;
constexpr float kPickupReach = 0.8f;
constexpr float kCoinReach = 1.2f;
constexpr float kStep = 0.5f;
constexpr float kAnywhere = 1000;

using Span = RoadLayout::Span;

// The values of x that the runner's middle may take at one z, as sorted spans.
class Room {
 public:
  Room() = default;
  Room(float from, float to) : spans_{{from, to}} {}

  bool empty() const { return spans_.empty(); }

  // Spans are kept sorted but may overlap; Widened relies on the order when it merges them.
  void Add(Span span) {
    spans_.push_back(span);
    std::ranges::sort(spans_, {}, &Span::from);
  }

  // Spans that come to touch are joined: 0 to 1 and 3 to 4, widened by 1, become the single span
  // -1 to 5.
  Room Widened(float by) const {
    Room wider;
    for (const Span& span : spans_) {
      if (!wider.empty() && wider.spans_.back().to >= span.from - by) {
        wider.spans_.back().to = std::max(wider.spans_.back().to, span.to + by);
      } else {
        wider.spans_.push_back({span.from - by, span.to + by});
      }
    }
    return wider;
  }

  Room operator&(const Room& other) const {
    Room both;
    for (const Span& a : spans_) {
      for (const Span& b : other.spans_) {
        const Span shared{std::max(a.from, b.from), std::min(a.to, b.to)};
        // A span may be a single point, which Room(0, 0) depends on.
        if (shared.from <= shared.to) both.spans_.push_back(shared);
      }
    }
    return both;
  }

  Room Without(Span span) const {
    Room outside(-kAnywhere, span.from);
    outside.Add({span.to, kAnywhere});
    return *this & outside;
  }

 private:
  std::vector<Span> spans_;
};

// The ends are excluded, so the runner needs a floor both where it takes off and where it lands.
bool InLeap(const RoadLayout& road, float z) {
  return std::ranges::any_of(road.leaps, [&](Span leap) { return z > leap.from && z < leap.to; });
}

// `care` is the share of the slack that is asked for.
Room RoomAt(const RoadLayout& road, float z, float care) {
  Room room;
  if (InLeap(road, z)) {
    // In the air no floor is needed, but the barriers below still count, such as those on either
    // side of a ring.
    room = Room(-kAnywhere, kAnywhere);
  } else {
    for (const RoadLayout::Platform& platform : road.platforms) {
      if (z < platform.start.z || z > platform.end()) continue;
      // The runner's middle may go past the edge by half its width, less the slack. On a floor 9
      // wide that is 4.1 to either side at full care and 4.9 at none.
      const float reach = platform.width / 2 + kRunnerHalfWidth - kEdgeSlack * care;
      room.Add({platform.start.x - reach, platform.start.x + reach});
    }
  }
  for (const RoadLayout::Barrier& barrier : road.barriers) {
    if (z < barrier.min.y - kRunnerHalfWidth || z > barrier.max.y + kRunnerHalfWidth) continue;
    const float margin = kRunnerHalfWidth + kObstacleSlack * care;
    room = room.Without({barrier.min.x - margin, barrier.max.x + margin});
  }
  return room;
}

// The plan's line that is to blame for a dead end at z.
const Node& LineNear(const RoadLayout& road, float z, const Node& plan) {
  for (const RoadLayout::Barrier& barrier : road.barriers) {
    if (z > barrier.min.y - 1 && z < barrier.max.y + 1) return *barrier.line;
  }
  return plan;
}

}  // namespace

void CheckFairness(const RoadLayout& road, const Pace& pace, const Node& plan) {
  const int steps = int(road.end / kStep);
  // The sideways distance possible within one step. At speed 20 it is 5.5 * 0.5 / 20, or about
  // 0.14, on the ground and 0.2 in the air.
  const auto steering = [&](int step) {
    return (InLeap(road, step * kStep) ? kFairAirSteering : kFairGroundSteering) * kStep /
           pace.speed;
  };

  // Forwards, where the runner can get to; then backwards, where it can also go on from.
  std::vector<Room> ways{Room(0, 0)};
  for (int step = 1; step <= steps; ++step) {
    const float z = step * kStep;
    ways.push_back(ways.back().Widened(steering(step)) & RoomAt(road, z, 1));
    if (ways.back().empty()) {
      LineNear(road, z, plan).Fail(fmt::format("no fair way past z {} at speed {}", z, pace.speed));
    }
  }
  ways.back() = ways.back() & Room(-1, 1);
  if (ways.back().empty()) {
    plan.Fail(fmt::format("no time to get back to the middle at speed {}", pace.speed));
  }
  // Keeps only places from which the next slice can still be reached. The extra thousandth stops
  // rounding from cutting off a way that steers at the limit throughout.
  for (int step = steps; step > 0; --step) {
    ways[step - 1] = ways[step - 1] & ways[step].Widened(steering(step) * 1.001f);
  }

  const auto check = [&](const RoadLayout::Spot& spot, float reach) {
    // A spot is judged at the slice at or before it, so z 7.3 uses step 14, at z 7. Spots beyond
    // either end use the end's slice.
    const int step = std::clamp(int(spot.at.z / kStep), 0, steps);
    if ((ways[step] & Room(spot.at.x - reach, spot.at.x + reach)).empty()) {
      spot.line->Fail(fmt::format("out of reach at z {:.0f} at speed {}", spot.at.z, pace.speed));
    }
  };
  for (const auto& spot : {road.gift, road.prize}) {
    if (spot) check(*spot, kPickupReach);
  }
  for (const auto* figures : {&road.coinLines, &road.coinArcs}) {
    for (const auto& figure : *figures) {
      for (const RoadLayout::Spot& coin : figure) check(coin, kCoinReach);
    }
  }
}

// With no slack asked for, a near miss counts as getting through. A fork with no floor at x 0
// counts as needing steering.
bool RunsItself(const RoadLayout& road) {
  for (float z = 0; z < road.end; z += kStep) {
    if ((RoomAt(road, z, 0) & Room(0, 0)).empty()) return false;
  }
  return true;
}

}  // namespace lumora::bake
