// Questions about what lies where, and the switches for what may meet what.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace lumora {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

namespace physics {

inline Vec3 gravity{0, -9.81f, 0};

inline constexpr uint32_t kAllLayers = ~0u;
enum class Triggers { Hit, Ignore };

// A ray may be infinitely long. It does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float length, uint32_t layers = kAllLayers,
                                  Triggers triggers = Triggers::Hit);
// Fills `hits` with the nearest ones, nearest first, and answers how many there are.
int RaycastAll(const Ray& ray, float length, std::span<RaycastHit> hits,
               uint32_t layers = kAllLayers, Triggers triggers = Triggers::Hit);
// Whether anything overlaps the box.
bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation = Quat(), uint32_t layers = kAllLayers,
              Triggers triggers = Triggers::Hit);
// Every collider whose bounds reach into the region.
std::vector<Ref<Collider>> CollidersIn(const Bounds& region, uint32_t layers = kAllLayers);

void IgnoreLayerCollision(int a, int b, bool ignore = true);
// Lasts for as long as both colliders exist.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

}  // namespace physics
}  // namespace lumora
