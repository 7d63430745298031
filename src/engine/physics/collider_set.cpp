/*
 * Keeps the running colliders packed in one array, where each collider knows its own slot, and
 * holds the rules on which may meet. Bounds and layer bits are refreshed when a query comes upon
 * an entry marked out of date, so moving a collider several times between queries costs one
 * refresh.
 */
#include "engine/physics/collider_set.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace lumora {
namespace {

constexpr size_t kExpectedIgnoredPairs = 64;

}  // namespace

ColliderSet& ColliderSet::Get() {
  static auto& set = *new ColliderSet;  // Outlives every object.
  return set;
}

ColliderSet::ColliderSet() { ignored_.reserve(kExpectedIgnoredPairs); }

void ColliderSet::Add(Collider& collider) {
  collider.slot_ = int(entries_.size());
  entries_.push_back({{}, kOutOfDate, &collider});
  FindBody(collider);
}

void ColliderSet::Remove(Collider& collider) {
  // The last entry fills the gap and its collider learns the new slot. The removed collider's slot
  // is cleared afterwards because it may itself be that last entry.
  entries_[collider.slot_] = entries_.back();
  entries_.back().collider->slot_ = collider.slot_;
  entries_.pop_back();
  collider.slot_ = -1;
  std::erase(carried_, &collider);
}

void ColliderSet::FindBody(Collider& collider) {
  // Dropped first, so that a collider looking for its body again is never listed twice.
  std::erase(carried_, &collider);
  collider.body_ = collider.object()->GetInParent<Rigidbody>();
  if (collider.body_) carried_.push_back(&collider);
}

void ColliderSet::Refresh(Entry& entry) {
  entry.bounds = entry.collider->bounds();
  entry.layerBit = 1u << entry.collider->object()->layer();
}

void ColliderSet::SetLayersMeet(int a, int b, bool meet) {
  // Both directions are stored, so either layer's mask gives the same answer. Parting layers 2 and
  // 5 sets bit 5 for layer 2 and bit 2 for layer 5.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    uint32_t& apart = layersApart_.at(layer);
    apart = meet ? apart & ~(1u << other) : apart | 1u << other;
  }
}

void ColliderSet::SetIgnored(Collider& a, Collider& b, bool ignored) {
  // Clears the pair in either order, so it is never held twice, along with pairs that have lost a
  // collider.
  std::erase_if(ignored_, [&](const auto& pair) {
    const Collider *first = pair.first, *second = pair.second;
    return !first || !second || (first == &a && second == &b) || (first == &b && second == &a);
  });
  if (ignored) ignored_.emplace_back(&a, &b);
}

bool ColliderSet::MayMeet(const Collider& a, const Collider& b) const {
  return (LayersMetBy(a) >> b.object()->layer() & 1) && !Ignored(a, b);
}

uint32_t ColliderSet::LayersMetBy(const Collider& collider) const {
  return ~layersApart_[collider.object()->layer()];
}

bool ColliderSet::Ignored(const Collider& a, const Collider& b) const {
  return std::ranges::any_of(ignored_, [&](const auto& pair) {
    const Collider *first = pair.first, *second = pair.second;
    return (first == &a && second == &b) || (first == &b && second == &a);
  });
}

}  // namespace lumora
