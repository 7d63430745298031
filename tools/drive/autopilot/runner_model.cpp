/*
 * Plays the runner's movement forward on a ghost, one physics step at a time, and adds up what the
 * way costs. Now takes the ghost from the live runner. Step then moves it, either sets it on a
 * floor through Stand or leaves it in the air, and passes other nearby features to Meet, where a
 * hint leads to Jump. Forces and drag are read from the live runner, while position, speed and
 * cost live in the ghost, so many ghosts can share one model.
 */
#include "drive/autopilot/runner_model.h"

#include "engine/physics/rigidbody.h"
#include "runner/main_character.h"

namespace lumora::autopilot {
namespace {

using Kind = Feature::Kind;

// A press can end a frame off, so a way is dearer the nearer it passes to trouble. Costs are for
// each physics step.
constexpr float kObstacleBerth = 0.9f, kObstacleCost = 40;
constexpr float kObstacleLead = 1;  // The berth also reaches this far before and behind.
constexpr float kEdgeBerth = 1, kEdgeCost = 6;
constexpr float kBrinkCost = 20;
constexpr float kLandingRiskFactor = 20;
constexpr float kHintBerth = 0.9f, kHintCost = 60;
constexpr float kWalkOffCost = 150;
constexpr float kPrizeAimShare = 0.5f;  // Of a prize's worth, lost at the rim of its reach.
constexpr float kLevelTolerance = 0.05f;

// How far `value` lies outside the range; negative inside it.
float Outside(float value, float low, float high) { return std::max(low - value, value - high); }

// Full at the rim or past it, nothing from the berth outwards, and squared so that it climbs
// steeply close in: at half the berth it is 0.25, which makes 10 of an obstacle's 40.
float Nearness(float distance, float berth) {
  const float share = Clamp01(1 - distance / berth);
  return share * share;
}

}  // namespace

RunnerModel::RunnerModel(MainCharacter& runner, std::span<const Feature> course)
    : runner_(runner),
      course_(course),
      half_(runner._charCollider->size() * 0.5f),
      step_(Time::step()),
      gravity_(-physics::gravity.y),
      friction_(runner._rigidbody->friction) {}

Ghost RunnerModel::Now() const {
  Rigidbody& body = *runner_._rigidbody;
  // Force still waiting on the body is counted in; otherwise a jump that has just begun would look
  // like no jump at all.
  const Vec3 velocity = body.velocity + body.force() * step_;
  Ghost ghost{.at = body.position(),
              .rise = velocity.y,
              .push = velocity.z,
              .speed = runner_._currentSpeedMove,
              .longGravity = runner_._currentForceGravity_,
              .shortGravity = runner_._currentForceGravityShortJump,
              .airGravity = runner_._currentForceGravityNow,
              .airFactor = runner_._currentMultiplyOnAirSpeedNow,
              .airborne = runner_.IsAirborne(),
              .longJump = runner_.currentJumpType == MainCharacter::TYPE_JUMP_LONG};
  for (const Feature& feature : course_) {
    // A hint the runner already stands in has had its effect, so it is noted here to keep Meet
    // from starting a second jump from it.
    if (feature.kind == Kind::Hint && Overlaps(ghost.at, feature.box)) ghost.lastHint = &feature;
  }
  return ghost;
}

// Touching faces do not count as overlap. Stand leaves the ghost exactly on top of its floor, and
// the gravity of the next step sinks it in again, which is how the floor is found each time.
bool RunnerModel::Overlaps(Vec3 at, const Bounds& box) const {
  return Outside(at.z, box.min.z, box.max.z) < half_.z &&
         Outside(at.x, box.min.x, box.max.x) < half_.x &&
         Outside(at.y, box.min.y, box.max.y) < half_.y;
}

void RunnerModel::Step(Ghost& ghost, float steering, std::span<const Feature* const> near) const {
  const Vec3 from = ghost.at;
  const bool pulled = ghost.airborne && ghost.rise < MainCharacter::kFallingSpeed;
  ghost.rise -= (gravity_ + (pulled ? ghost.airGravity * step_ : 0)) * step_;
  const bool gliding = ghost.airborne && ghost.longJump;
  // The steering is already a distance for this step, so it is not multiplied by the step's length
  // as the other two axes are.
  ghost.at.x += steering * (gliding ? runner_.DragSpeedAir_Long : runner_.DragSpeedGround);
  ghost.at.y += ghost.rise * step_;
  ghost.at.z += (ghost.speed * (ghost.airborne ? ghost.airFactor : 1) + ghost.push) * step_;

  const Feature* floor = nullptr;
  for (const Feature* feature : near) {
    if (feature->kind != Kind::Floor || !Overlaps(ghost.at, feature->box)) continue;
    // The feet were below the top before this step, so the ghost ran into the floor's face. With a
    // top at 1, feet at 0.97 are lifted onto it and feet at 0.9 are fatal.
    if (from.y - half_.y < feature->box.max.y - kLevelTolerance) ghost.fate = Ghost::Fate::Dead;
    floor = feature;
  }
  if (floor) {
    Stand(ghost, *floor, near);
  } else if (!std::exchange(ghost.airborne, true)) {
    // Charged once, on the step that leaves the ground; from then on the ghost already counts as
    // airborne.
    ghost.cost += kWalkOffCost;
  }
  for (const Feature* feature : near) {
    if (feature->kind != Kind::Floor) Meet(ghost, from, *feature);
  }
}

void RunnerModel::Stand(Ghost& ghost, const Feature& floor,
                        std::span<const Feature* const> near) const {
  const bool landing = ghost.airborne;
  // Landing from a long jump gives a fresh push; otherwise what is left of it fades by friction.
  // This needs the speed of the fall, so it has to come before the rise is cleared.
  ghost.push = landing && ghost.longJump
                   ? runner_._currentForceSpeedWhenToGround * step_
                   : MoveTowards(ghost.push, 0, friction_ * std::abs(ghost.rise));
  ghost.at.y = floor.box.max.y + half_.y;
  ghost.rise = 0;
  ghost.airborne = false;
  if (floor.speed > 0) ghost.speed = floor.speed;
  if (floor.setsGravity) {
    ghost.longGravity = floor.longGravity;
    ghost.shortGravity = floor.shortGravity;
  }

  // Floors that lie side by side have no edge between them.
  float left = floor.box.min.x, right = floor.box.max.x;
  // More than a unit inside this floor no edge is near, and the search for neighbours can be
  // spared.
  if (Outside(ghost.at.x, left, right) < -kEdgeBerth) return;
  for (const Feature* other : near) {
    const Bounds& box = other->box;
    if (other->kind != Kind::Floor || Outside(ghost.at.z, box.min.z, box.max.z) > 0) continue;
    if (std::abs(box.max.y - floor.box.max.y) > kLevelTolerance) continue;
    // A gap of up to half the runner's width still counts as joined.
    if (box.min.x > right + half_.x || box.max.x < left - half_.x) continue;
    left = std::min(left, box.min.x);
    right = std::max(right, box.max.x);
  }
  const float room = -Outside(ghost.at.x, left, right);
  // Half a unit of room costs 6 * 0.25 = 1.5 a step, or 30 on landing, before any brink cost. Past
  // the edge the room is negative and the nearness stays at its full 1.
  const float risk = kEdgeCost * Nearness(room, kEdgeBerth) + (room < half_.x / 2 ? kBrinkCost : 0);
  ghost.cost += landing ? risk * kLandingRiskFactor : risk;
}

void RunnerModel::Meet(Ghost& ghost, Vec3 from, const Feature& feature) const {
  const Bounds& box = feature.box;
  // Both distances run from the runner's sides to the box, not from its middle, so a negative one
  // means overlap along that axis.
  const float ahead = Outside(ghost.at.z, box.min.z, box.max.z) - half_.z;
  if (ahead > kObstacleLead || Outside(ghost.at.y, box.min.y, box.max.y) >= half_.y) return;
  const float aside = Outside(ghost.at.x, box.min.x, box.max.x) - half_.x;
  const bool touched = ahead < 0 && aside < 0;
  switch (feature.kind) {
    case Kind::Obstacle:
      ghost.cost += kObstacleCost * Nearness(aside, kObstacleBerth);
      [[fallthrough]];
    case Kind::Pit:
      if (touched) ghost.fate = Ghost::Fate::Dead;
      break;
    case Kind::Finish:
      // A ghost that has already died in this step does not finish.
      if (touched && ghost.fate == Ghost::Fate::Running) ghost.fate = Ghost::Fate::Finished;
      break;
    case Kind::Hint:
      // At its rim, whether there is a jump is left to chance.
      if (ahead < 0) ghost.cost += kHintCost * Nearness(std::abs(aside), kHintBerth);
      // The hint is remembered on touch, so staying inside it for several steps gives one jump.
      if (touched && std::exchange(ghost.lastHint, &feature) != &feature) Jump(ghost);
      break;
    case Kind::Prize: {
      const Vec3 middle = (box.min + box.max) * 0.5f;
      // A prize counts only in the step that carries the ghost past its middle. With the middle at
      // 10, a step from 9.9 to 10.2 takes it and the next one does not.
      if (from.z >= middle.z || ghost.at.z < middle.z) break;
      const Vec2 apart = glm::abs(Vec2(ghost.at - middle));
      const float radius = (box.max.x - box.min.x) / 2;
      if (glm::length(glm::max(apart - Vec2(half_), Vec2(0))) > radius) break;
      // Met head on, a pickup worth 6 takes 6 off the cost; at the sideways rim of its reach it
      // takes off 3. This draws the way towards the middle of a prize.
      ghost.cost -= feature.worth * (1 - kPrizeAimShare * apart.x / (radius + half_.x));
      break;
    }
    case Kind::Floor:
      break;
  }
}

void RunnerModel::Jump(Ghost& ghost) const {
  if (ghost.airborne) {
    // A hint met in the air ends the previous jump as a landing would. It must be settled before
    // longJump is overwritten below.
    ghost.push = ghost.longJump ? runner_._currentForceSpeedWhenToGround * step_ : 0;
  }
  const Vec3 probe = ghost.at + kForward * MainCharacter::kProbeAhead;
  // The jump is long when no floor or obstacle has its top within the probe's depth below a point
  // ahead. The whole course is searched, since that point can lie beyond the features gathered for
  // this beat.
  ghost.longJump = std::ranges::none_of(course_, [&](const Feature& feature) {
    const Bounds& box = feature.box;
    return (feature.kind == Kind::Floor || feature.kind == Kind::Obstacle) &&
           Outside(probe.z, box.min.z, box.max.z) <= 0 &&
           Outside(probe.x, box.min.x, box.max.x) <= 0 &&
           Outside(box.max.y, probe.y - MainCharacter::kProbeDepth, probe.y) <= 0;
  });
  const bool far = ghost.longJump;
  ghost.airborne = true;
  ghost.rise = (far ? runner_._currentJumpForce : runner_._currentJumpForceShortJump) * step_;
  // Gravity is fixed at take-off, so what a later floor sets takes effect with the next jump.
  ghost.airGravity = far ? ghost.longGravity : ghost.shortGravity;
  ghost.airFactor =
      far ? runner_._currentMultiplyOnAirSpeed : runner_._currentMultiplyOnAirShortJumpSpeed;
}

}  // namespace lumora::autopilot
