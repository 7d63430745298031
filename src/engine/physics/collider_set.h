// Every running collider, with its bounds in one packed list. Bodies are few and most colliders
// never move, so a plain pass over that list beats keeping a tree up to date.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace lumora {

class ColliderSet {
 public:
  static ColliderSet& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Invalidate(Collider& collider) { entries_[collider.slot_].layerBit = kOutOfDate; }
  void FindBody(Collider& collider);
  // The colliders that belong to a body.
  const std::vector<Collider*>& carried() const { return carried_; }

  // Calls `visit(Collider&)`, which must not add or remove any, for those that may touch `region`.
  template <class Visit>
  void ForEachNear(const Bounds& region, uint32_t layers, Visit&& visit) {
    for (Entry& entry : entries_) {
      if (entry.layerBit == kOutOfDate) Refresh(entry);
      const Bounds& box = entry.bounds;
      if (box.min.z > region.max.z || box.max.z < region.min.z) continue;
      if ((entry.layerBit & layers) && box.Intersects(region)) visit(*entry.collider);
    }
  }

  // The same for those that `own` is allowed to meet.
  template <class Visit>
  void ForEachPartner(const Collider& own, const Bounds& region, Visit&& visit) {
    const uint32_t layers = LayersMetBy(own);
    if (!layers) return;
    ForEachNear(region, layers, [&](Collider& other) {
      if (other.body() != own.body() && !Ignored(own, other)) visit(other);
    });
  }

  void SetLayersMeet(int a, int b, bool meet);
  void SetIgnored(Collider& a, Collider& b, bool ignored);
  bool MayMeet(const Collider& a, const Collider& b) const;

 private:
  static constexpr uint32_t kOutOfDate = 0;
  struct Entry {
    Bounds bounds;
    uint32_t layerBit;
    Collider* collider;
  };

  ColliderSet();
  static void Refresh(Entry& entry);
  uint32_t LayersMetBy(const Collider& collider) const;
  bool Ignored(const Collider& a, const Collider& b) const;

  std::vector<Entry> entries_;
  std::vector<Collider*> carried_;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignored_;
  std::array<uint32_t, 32> layersApart_{};
};

}  // namespace lumora
