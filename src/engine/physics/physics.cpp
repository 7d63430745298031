/*
 * Answers ray, box and region queries from the ColliderSet, which first narrows the colliders by
 * bounds and layer. Rays and boxes are then tested against the shapes themselves.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_set.h"

namespace lumora::physics {
namespace {

constexpr float kLongestRay = 10'000;

bool Counts(const Collider& collider, Triggers triggers) {
  return triggers == Triggers::Hit || !collider.trigger();
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float length, uint32_t layers,
                                  Triggers triggers) {
  RaycastHit hit;
  // With room for one hit, RaycastAll keeps the nearest.
  if (RaycastAll(ray, length, {&hit, 1}, layers, triggers) == 0) return {};
  return hit;
}

int RaycastAll(const Ray& ray, float length, std::span<RaycastHit> hits, uint32_t layers,
               Triggers triggers) {
  // Keeps the motion finite even for an infinite length.
  length = std::min(length, kLongestRay);
  const Vec3 motion = Normalized(ray.direction) * length;
  Shape tip;
  tip.Place(ray.origin, Quat());

  size_t count = 0;
  ColliderSet::Get().ForEachNear(tip.SweptBounds(Vec3(0), motion), layers, [&](Collider& collider) {
    if (!Counts(collider, triggers)) return;
    const auto impact = tip.Sweep(collider.shape(), Vec3(0), motion);
    // A collider that the ray starts inside is not hit.
    if (!impact || (impact->fraction == 0 && impact->gap.distance < 0)) return;
    RaycastHit hit{&collider, impact->gap.point, impact->gap.normal, impact->fraction * length};
    // Keeps the hits sorted by distance, each swap carrying the farther one onward. With room for
    // two, holding 3 and 7, a new 5 takes the place of 7, which then finds no room and is dropped.
    for (size_t i = 0; i < count; ++i) {
      if (hit.distance < hits[i].distance) std::swap(hit, hits[i]);
    }
    if (count < hits.size()) hits[count++] = hit;
  });
  return int(count);
}

bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, uint32_t layers, Triggers triggers) {
  Shape box;
  box.SetBox(halfSize * 2.f);
  box.Place(center, rotation);
  bool found = false;
  ColliderSet::Get().ForEachNear(box.bounds(), layers, [&](Collider& collider) {
    // The pass cannot be stopped early, so once something is found the costlier tests are skipped.
    // Merely touching, at distance 0, does not count.
    found = found || (Counts(collider, triggers) && box.GapTo(collider.shape()).distance < 0);
  });
  return found;
}

std::vector<Ref<Collider>> CollidersIn(const Bounds& region, uint32_t layers) {
  std::vector<Ref<Collider>> found;
  // Only bounds are compared, so a collider may be listed though its shape lies outside the
  // region. Triggers are included.
  ColliderSet::Get().ForEachNear(region, layers,
                                 [&](Collider& collider) { found.push_back(&collider); });
  return found;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  ColliderSet::Get().SetLayersMeet(a, b, !ignore);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  ColliderSet::Get().SetIgnored(a, b, ignore);
}

}  // namespace lumora::physics
