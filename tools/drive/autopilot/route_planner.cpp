// Beat by beat, every way is continued with every possible finger; of the ways that then stand in
// the same place, only the cheapest goes on.
#include "drive/autopilot/route_planner.h"

#include <unordered_map>

#include "drive/autopilot/runner_model.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"

namespace lumora::autopilot {
namespace {

// At 0.1 seconds a beat, 5.5 seconds of game time.
constexpr int kBeatsAhead = 55;    // Enough to see a prize down a lane before the fork.
constexpr int kReactionSteps = 2;  // A finger is felt a frame after it comes down.
constexpr float kPressCost = 1;
constexpr float kAsideCost = 0.02f;  // For each beat and unit from the middle of the course.
constexpr float kSameX = 0.4f, kSameY = 1.5f;
constexpr float kSightMargin = 3;
constexpr float kSightFactor = 1.4f;  // Roads further on may be faster.
constexpr float kDeepestFall = 30;

// One candidate: where its ghost has got to, which side is held and for how long, and the first
// wait and hold that led there. Only that opening is handed back; the rest serves to judge it.
struct Way {
  Ghost ghost;
  SteerSide side = SteerSide::None;
  int heldSteps = 0;
  Move opening = {};
  bool openingOver = false;
};

// The model is built on the course, and near_ points into it, so course_ has to be declared before
// model_ and must not change while the search lives.
class Search {
 public:
  Search(MainCharacter& runner, const TestInputClick& fingers, bool collects)
      : fingers_(fingers),
        stepsPerBeat_(std::max(1, int(std::lround(kBeatSeconds / Time::step())))),
        course_(Look(runner, collects)),
        model_(runner, course_) {}

  Move Run() {
    ways_ = {{model_.Now()}};
    const float lowest = ways_[0].ghost.at.y - kDeepestFall;
    GatherNear();
    // No finger can be felt yet, so these steps are the same for every way and are taken once,
    // before the ways branch.
    for (int step = 0; step < kReactionSteps; ++step) model_.Step(ways_[0].ghost, 0, near_);

    for (int beat = 0; beat < kBeatsAhead; ++beat) {
      GatherNear();
      next_.clear();
      places_.clear();
      for (const Way& way : ways_) {
        for (const SteerSide side : {SteerSide::None, SteerSide::Left, SteerSide::Right}) {
          if (!MayHold(way, side)) continue;
          const Way further = Continue(way, side);
          if (further.ghost.fate != Ghost::Fate::Dead && further.ghost.at.y > lowest) Keep(further);
        }
      }
      if (next_.empty()) break;  // Then the ways that lasted longest are the best there is.
      std::swap(ways_, next_);
    }
    // If even the first beat leaves nothing alive, ways_ still holds the starting way with its
    // empty opening, which Autopilot takes to mean that no way leads on.
    return std::ranges::min(ways_, {}, [](const Way& way) { return way.ghost.cost; }).opening;
  }

 private:
  static std::vector<Feature> Look(const MainCharacter& runner, bool collects) {
    const float z = runner.object()->position().z;
    const float reach = runner._currentSpeedMove * kBeatsAhead * kBeatSeconds * kSightFactor;
    // The extra probe length lets a jump near the far end still find the floor it looks for. At a
    // speed of 10 the reach itself is 10 * 5.5 * 1.4 = 77 units.
    auto course = ReadCourse(z - kSightMargin, z + reach + MainCharacter::kProbeAhead);
    if (!collects) std::erase_if(course, [](auto& it) { return it.kind == Feature::Kind::Prize; });
    return course;
  }

  // Narrows the course to what any of the current ways can meet within one beat, so that each step
  // tests few boxes. It has to run again whenever the ways have moved on.
  void GatherNear() {
    float from = INFINITY, to = -INFINITY;
    for (const Way& way : ways_) {
      from = std::min(from, way.ghost.at.z);
      to = std::max(to, way.ghost.at.z + way.ghost.speed * kBeatSeconds * kSightFactor);
    }
    near_.clear();
    for (const Feature& feature : course_) {
      if (feature.box.max.z > from - kSightMargin && feature.box.min.z < to + kSightMargin) {
        near_.push_back(&feature);
      }
    }
  }

  bool MayHold(const Way& way, SteerSide side) const {
    if (side == SteerSide::None) return true;
    if (way.ghost.fate == Ghost::Fate::Finished) return false;
    // A finger must lift for at least a beat before the other side is pressed, just as Autopilot
    // pauses after each hold.
    if (way.side != SteerSide::None && way.side != side) return false;
    return side == SteerSide::Left ? fingers_.canClickLeft() : fingers_.canClickRight();
  }

  // The way is taken by value, so that each of the three fingers continues from the same state.
  Way Continue(Way way, SteerSide side) const {
    const bool holding = side != SteerSide::None;
    if (std::exchange(way.side, side) != side) {
      way.heldSteps = 0;
      if (holding) way.ghost.cost += kPressCost;
      // Letting go for the first time closes the opening. Two beats of nothing, three of left and
      // one of nothing give a wait of 2 and a hold of 3, whatever follows.
      if (!holding) way.openingOver = true;
    }
    if (!way.openingOver) {
      way.opening.side = side;
      ++(holding ? way.opening.holdBeats : way.opening.waitBeats);
    }
    const float sign = side == SteerSide::Left ? -1 : 1;
    for (int step = 0; step < stepsPerBeat_ && way.ghost.fate == Ghost::Fate::Running; ++step) {
      const float delta =
          holding ? fingers_.DeltaAfter((way.heldSteps++ + 0.5f) * Time::step()) : 0;
      model_.Step(way.ghost, sign * delta, near_);
    }
    // Standing 3 units aside costs 0.06 a beat, so it takes 17 beats there to outweigh one press
    // back to the middle.
    if (!way.ghost.airborne) way.ghost.cost += kAsideCost * std::abs(way.ghost.at.x);
    return way;
  }

  // A place is a cell of x and y together with the held side, which limits the next finger, and
  // whether the ghost is rising. At x 2.1 and y 1.6 the cell is column 5, height 1. Heights have
  // 1024 cells before they run into the next column.
  void Keep(const Way& way) {
    const Ghost& ghost = way.ghost;
    const int64_t column = std::lround(ghost.at.x / kSameX);
    const int64_t height = std::lround(ghost.at.y / kSameY);
    const int64_t place = ((column * 1024 + height) * 4 + int(way.side)) * 2 + (ghost.rise > 0);
    // The index stored is the slot that the push below fills. A cheaper way overwrites that slot,
    // so the index stays right; on a tie the earlier way is kept.
    const auto [known, isNew] = places_.try_emplace(place, next_.size());
    if (isNew) {
      next_.push_back(way);
    } else if (ghost.cost < next_[known->second].ghost.cost) {
      next_[known->second] = way;
    }
  }

  const TestInputClick& fingers_;
  const int stepsPerBeat_;
  const std::vector<Feature> course_;
  const RunnerModel model_;
  std::vector<const Feature*> near_;
  std::vector<Way> ways_, next_;
  std::unordered_map<int64_t, size_t> places_;
};

}  // namespace

// Both the runner and the click input must exist, which Autopilot checks through RunGoesOn and
// CanSteer before it asks.
Move PlanMove(bool collects) {
  return Search(*MainCharacter::_this, *TestInputClick::Instance, collects).Run();
}

}  // namespace lumora::autopilot
