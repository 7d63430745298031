/*
 * Works out the pace at which a road is run, lays its plan out for that pace and queues a job that
 * checks fairness and writes the template. Get and MakeFixedRoads both lead to Make, which keeps
 * roads by path and returns the one it has when a path comes up again. Callers can read the layout
 * at once, as only the check and the writing are left to the job.
 */
#include "bake/roads/road_library.h"

#include "bake/roads/road_fairness.h"

namespace lumora::bake {
namespace {

// Plans are written for this speed.
constexpr float kPlanSpeed = 20;

// An entry may be a bare plan, without settings. The empty node is static so that a reference to
// it stays valid.
const Node& Setting(const Entry& entry, std::string_view key) {
  static const Node none;
  return entry.body.IsMap() ? entry.body[key] : none;
}

Pace PaceOf(const Entry& entry, const RoadLibrary::Use& use) {
  Pace pace{.mirrored = use.mirrored};
  // In an endless course the segment sets the gravity, whatever the road says.
  if (!use.pickups.endless) pace.gravity = Setting(entry, "gravity").Float(kLongJumpGravity);
  if (const Node& own = Setting(entry, "speed")) {
    pace.slowest = own.ToVec2().x;
    pace.speed = own.ToVec2().y;
  } else {
    pace.speed = use.speed;
    pace.slowest = use.pickups.endless ? use.speed - kSpeedLag : use.speed;
    // At 28.8 the stretch is sqrt(1.44) = 1.2, so a stretched length takes 1.2 / 1.44 = 83% of its
    // planned time, not 69%. At 20 or less it is 1.
    pace.stretch = std::sqrt(std::max(1.f, use.speed / kPlanSpeed));
  }
  return pace;
}

}  // namespace

int RoadLibrary::Road::CountZones(std::string_view tag) const {
  return int(std::ranges::count(layout.zones, tag, &RoadLayout::Zone::tag));
}

bool RoadLibrary::Road::HasLesson() const {
  return HasZone("TutorialEvent") || HasZone("StopMove") || HasZone("InvincibleIns") ||
         HasZone("InvinciblePause") || HasZone("SlowIns");
}

void RoadLibrary::MakeFixedRoads() {
  for (const Entry* entry : bake_.Entries("Road")) {
    bake_.Try([&] {
      if (entry->body.IsMap()) {
        entry->body.AllowOnly({"plan", "speed", "start", "gravity", "children", "RoadModel"});
      }
      if (Setting(*entry, "speed")) Make(*entry, "Roads/" + entry->path, {});
    });
  }
}

const RoadLibrary::Road& RoadLibrary::Get(const std::string& name, const Use& use,
                                          const Node& asker) {
  const Entry* entry = bake_.FindEntry("Road", name);
  if (!entry) asker.Fail(fmt::format("there is no road '{}'", name));
  const Pickups& pickups = use.pickups;
  // Make looks roads up by this path alone, so whatever sets two uses apart must show in it. The
  // speed is the pace's, since a road's own speed overrides the one asked for.
  std::string path = fmt::format("Roads/{}/{}_{}", pickups.endless ? "Endless" : "Levels", name,
                                 PaceOf(*entry, use).speed);
  if (use.mirrored) path += "_mirror";
  if (pickups.luckyGift) path += fmt::format("_gift{}", pickups.luckyGift);
  if (pickups.luckyPrize) path += fmt::format("_prize{}", pickups.luckyPrize);

  const Road& road = Make(*entry, path, use);
  if ((pickups.luckyGift && !road.layout.gift) || (pickups.luckyPrize && !road.layout.prize)) {
    asker.Fail(fmt::format("'{}' has no such spot for a lucky coin", name));
  }
  return road;
}

const RoadLibrary::Road& RoadLibrary::Make(const Entry& entry, const std::string& path,
                                           const Use& use) {
  if (const auto known = made_.find(path); known != made_.end()) return *known->second;

  const Node& plan = entry.body.IsMap() ? entry.body.Require("plan") : entry.body;
  const Pace pace = PaceOf(entry, use);
  // The right side is evaluated first, so a layout that throws leaves no null entry in the map.
  // The job shares the road but refers to the entry and plan, which must outlive it.
  const auto road = made_[path] = std::make_shared<const Road>(
      Road{path, pace, RoadLayout::FromPlan(plan, pace, Setting(entry, "start").Float(0))});
  bake_.Job("road " + path, entry.body.Serialize(), [&bake = bake_, &entry, &plan, road, use] {
    CheckFairness(road->layout, road->pace, plan);
    bake.Write(road->path, "Template",
               RoadTemplate(road->layout, road->pace, use.pickups, entry.body).Serialize());
  });
  return *road;
}

}  // namespace lumora::bake
