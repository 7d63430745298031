/*
 * Asks the physics for the colliders in a stretch of the course and turns those that matter to a
 * runner into plain boxes. Classify decides by trigger flag, tag and component what a collider is,
 * and drops it if it fits no kind; Floor adds the speed and gravity that a road sets in a level.
 * The result holds values alone, so it shows the course as it stood at the call and does not
 * follow later movement.
 */
#include "drive/autopilot/course_view.h"

#include "core/game_mode.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "runner/main_character.h"
#include "track/pickups/trophy.h"
#include "track/roads/road_model.h"

namespace lumora::autopilot {
namespace {

using Kind = Feature::Kind;

constexpr float kFarAside = 500;
// In the unit of the planner's costs, where a press costs 1: two coins at best just repay one.
constexpr float kLuckyCoinWorth = 600, kPickupWorth = 6, kCoinWorth = 0.5f;

Feature Floor(Object& ground, const Bounds& box) {
  Feature floor{Kind::Floor, box};
  const Ref<RoadModel> road = MainCharacter::FindCurrentRoadRecursively(&ground);
  if (!road || !InLevelMode()) return floor;
  floor.setsGravity = true;
  floor.longGravity = road->_ForceGravity;
  floor.shortGravity = road->_ForceGravityShortJump;
  if (road->object()->name.find("_Revive_") == std::string::npos) floor.speed = road->_SpeedMove;
  return floor;
}

std::optional<Feature> Classify(Collider& collider) {
  Object& object = *collider.object();
  const std::string& tag = object.tag;
  Bounds box = collider.bounds();
  // Solid colliders are settled in this branch, so a trigger tagged Ground is never taken for a
  // floor.
  if (!collider.trigger()) {
    if (tag == "Ground") return Floor(object, box);
    if (tag != "Obstacle") return {};
    // One that can fall is about to be anywhere below where it is.
    if (collider.body() && !collider.body()->frozen) box.min.y = -kFarAside;
    return Feature{Kind::Obstacle, box};
  }
  if (tag == "HintHighJumpModel") return Feature{Kind::Hint, box};
  if (tag == "EventMissPlatform") return Feature{Kind::Pit, box};
  if (tag == "EndLevel" || tag == "EndSpecial") return Feature{Kind::Finish, box};
  if (tag == "coinMagnus" || tag == "coinObstacle") return Feature{Kind::Prize, box, kCoinWorth};
  if (const Ref<Trophy> pickup = object.Get<Trophy>()) {
    const bool lucky = pickup->Is(ItemConfig::TypeItem::_RateStar);
    return Feature{Kind::Prize, box, lucky ? kLuckyCoinWorth : kPickupWorth};
  }
  return {};
}

}  // namespace

std::vector<Feature> ReadCourse(float fromZ, float toZ) {
  std::vector<Feature> course;
  const Bounds region{{-kFarAside, -kFarAside, fromZ}, {kFarAside, kFarAside, toZ}};
  for (Collider* collider : physics::CollidersIn(region)) {
    if (const auto feature = Classify(*collider)) course.push_back(*feature);
  }
  return course;
}

}  // namespace lumora::autopilot
