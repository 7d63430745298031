#include "engine/physics/shape.h"

// A run goes on for tens of thousands of units, so the build takes Bullet in double precision.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <utility>
#include <variant>

namespace lumora {
namespace {

// Edges are rounded by this much; overlaps shallower than it are measured the cheap way.
constexpr double kMargin = 0.02;
constexpr float kSweepTolerance = 1e-4f;
constexpr int kMostSweepRounds = 32;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

}  // namespace

struct Shape::Form {
  const btConvexShape& convex() const {
    return std::visit([](const auto& held) -> const btConvexShape& { return held; }, shape);
  }

  std::variant<btSphereShape, btBoxShape, btCapsuleShape, btConvexHullShape> shape{
      std::in_place_type<btSphereShape>, 0};
  btTransform place = btTransform::getIdentity();
};

Shape::Shape() {
  static_assert(sizeof(Form) <= sizeof storage_ && alignof(Form) <= 16);
  ::new (storage_) Form;
}

Shape::~Shape() { form().~Form(); }

void Shape::SetBox(Vec3 size) {
  const Vec3 half = glm::max(glm::abs(size) * 0.5f, Vec3(kMargin));
  form().shape.emplace<btBoxShape>(ToBullet(half)).setMargin(kMargin);
}

void Shape::SetSphere(float radius) { form().shape.emplace<btSphereShape>(radius); }

void Shape::SetCapsule(float radius, float height) {
  form().shape.emplace<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.f));
}

void Shape::SetHull(std::span<const Vec3> points) {
  if (points.empty()) return SetSphere(0);
  auto& hull = form().shape.emplace<btConvexHullShape>();
  hull.setMargin(kMargin);
  for (const Vec3& point : points) hull.addPoint(ToBullet(point), false);
  hull.recalcLocalAabb();
}

void Shape::ScaleHull(Vec3 scale) {
  if (auto* hull = std::get_if<btConvexHullShape>(&form().shape)) {
    hull->setLocalScaling(ToBullet(scale));
  }
}

void Shape::Place(Vec3 position, Quat rotation) {
  form().place = btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
  btVector3 low, high;
  form().convex().getAabb(form().place, low, high);
  bounds_ = {FromBullet(low), FromBullet(high)};
}

Gap Shape::GapTo(const Shape& other, Vec3 offset) const {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(&form().convex(), &other.form().convex(), &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = form().place;
  input.m_transformA.getOrigin() += ToBullet(offset);
  input.m_transformB = other.form().place;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  // There is no answer only when the two have the very same middle.
  if (!closest.m_hasResult) return {-float(kMargin), kUp, other.bounds_.center()};
  return {float(closest.m_distance), FromBullet(closest.m_normalOnBInWorld),
          FromBullet(closest.m_pointInWorld)};
}

// The shapes are convex, so it is always safe to advance as far as the plane that separates them.
std::optional<Impact> Shape::Sweep(const Shape& other, Vec3 offset, Vec3 motion,
                                   float depth) const {
  float fraction = 0;
  for (int round = 0; round < kMostSweepRounds; ++round) {
    const Gap gap = GapTo(other, offset + motion * fraction);
    const float room = gap.distance + depth;
    if (room <= kSweepTolerance) return Impact{fraction, gap};
    const float closing = -glm::dot(motion, gap.normal);
    if (closing * (1 - fraction) < room) return {};
    const float before = std::exchange(fraction, fraction + room / closing);
    if (fraction == before) return Impact{fraction, gap};
  }
  return {};
}

Bounds Shape::SweptBounds(Vec3 offset, Vec3 motion) const {
  const Vec3 slack(kMargin);
  return {bounds_.min + offset + glm::min(motion, Vec3(0)) - slack,
          bounds_.max + offset + glm::max(motion, Vec3(0)) + slack};
}

}  // namespace lumora
