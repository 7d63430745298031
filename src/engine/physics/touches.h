// The pairs of colliders that touch, and the notices that go out when they begin and cease to.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace lumora {

class Touches {
 public:
  static Touches& Get();

  bool Has(const Collider& a, const Collider& b) const;
  // `own` has met `other` during this step. Harmless for a pair that already touches.
  void Begin(Collider& own, Collider& other, const Impact& impact);
  // Drops a collider's pairs without notice.
  void Forget(const Collider& collider);
  // Ends a step: contacts that began, then triggers in the order they were reached, then partings.
  void Deliver();

 private:
  enum class Change { Contact, Trigger, Parted, None };
  struct Pair {
    Ref<Collider> own, other;
    Impact impact;
    Change change;
    int serial;
  };

  Touches();
  static bool StillTouching(Pair& pair);
  static void Tell(const Pair& pair, Collider& listener, Collider& other, float side);

  std::vector<Pair> pairs_;
  std::vector<Pair> news_;
  int nextSerial_ = 0;
};

}  // namespace lumora
