#include "engine/physics/touches.h"

#include <tuple>

#include "engine/physics/collider_set.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

namespace lumora {
namespace {

// A pair has parted once it is this far apart; the slack keeps a resting contact from flickering.
constexpr float kPartingDistance = 0.02f;
constexpr size_t kExpectedPairs = 256;

}  // namespace

Touches& Touches::Get() {
  static auto& touches = *new Touches;  // Outlives every object.
  return touches;
}

Touches::Touches() {
  pairs_.reserve(kExpectedPairs);
  news_.reserve(kExpectedPairs);
}

bool Touches::Has(const Collider& a, const Collider& b) const {
  return std::ranges::any_of(pairs_, [&](const Pair& pair) {
    const Collider *own = pair.own, *other = pair.other;
    return (own == &a && other == &b) || (own == &b && other == &a);
  });
}

void Touches::Begin(Collider& own, Collider& other, const Impact& impact) {
  if (Has(own, other)) return;
  const Change change = own.trigger() || other.trigger() ? Change::Trigger : Change::Contact;
  pairs_.push_back({&own, &other, impact, change, nextSerial_++});
}

void Touches::Forget(const Collider& collider) {
  std::erase_if(pairs_, [&](const Pair& pair) {
    return pair.own.get() == &collider || pair.other.get() == &collider;
  });
}

bool Touches::StillTouching(Pair& pair) {
  if (!ColliderSet::Get().MayMeet(*pair.own, *pair.other)) return false;
  pair.impact = {0, pair.own->shape().GapTo(pair.other->shape())};
  return pair.impact.gap.distance < kPartingDistance;
}

void Touches::Deliver() {
  news_.clear();
  for (Pair& pair : pairs_) {
    if (pair.change == Change::None && !StillTouching(pair)) pair.change = Change::Parted;
    if (pair.change != Change::None) news_.push_back(pair);
    if (pair.change != Change::Parted) pair.change = Change::None;
  }
  std::erase_if(pairs_, [](const Pair& pair) { return pair.change == Change::Parted; });
  std::ranges::sort(news_, {}, [](const Pair& pair) {
    return std::tuple(pair.change, pair.impact.fraction, pair.serial);
  });

  for (const Pair& pair : news_) {
    // An earlier notice may have put either of them away.
    if (!pair.own->running() || !pair.other->running()) continue;
    Tell(pair, *pair.own, *pair.other, 1);
    Tell(pair, *pair.other, *pair.own, -1);
  }
}

// Both the collider's object and its body's hear of it.
void Touches::Tell(const Pair& pair, Collider& listener, Collider& other, float side) {
  const bool began = pair.change != Change::Parted;
  const bool trigger = listener.trigger() || other.trigger();
  const Collision collision{&other, other.object(), pair.impact.gap.point,
                            pair.impact.gap.normal * side};
  const auto notice = [&](Behaviour& behaviour) {
    if (trigger) {
      began ? behaviour.OnTriggerEnter(other) : behaviour.OnTriggerExit(other);
    } else {
      began ? behaviour.OnCollisionEnter(collision) : behaviour.OnCollisionExit(collision);
    }
  };
  Object* const own = listener.object();
  Object* const carrier = listener.body() ? listener.body()->object().get() : own;
  if (own->activeInHierarchy()) NotifyBehaviours(*own, notice);
  if (carrier != own && carrier->activeInHierarchy()) NotifyBehaviours(*carrier, notice);
}

}  // namespace lumora
