// Destruction, put off until nothing of the frame is still running.
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lumora {
namespace {

std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

class Reaper {
 public:
  // Hiding comes first, while the subtree is still whole. Retire then reaches hidden components
  // too, from a list made beforehand. Without Detach the parent would keep a pointer to a deleted
  // object.
  static void Reap(Object& object) {
    object.SetActive(false);
    for (const auto& component : object.GetAllInChildren<Component>(true)) component->Retire();
    object.Detach();
    delete &object;
  }

  static void Reap(Component& component) {
    component.Retire();
    std::erase_if(component.object_->components_,
                  [&](const auto& held) { return held.get() == &component; });
  }
};

void Destroy(Object* object) {
  if (object) doomedObjects.push_back(object);
}

void Destroy(Component* component) {
  if (component) doomedComponents.push_back(component);
}

void DestroyAfter(Object* object, float seconds) {
  // The object owns the delayed call, so if it dies earlier the call is dropped and the captured
  // pointer is never used.
  if (object) CallAfter(object, seconds, [object] { Destroy(object); });
}

void FlushDestroyed() {
  // Reaping may ask for more destruction. Each list is moved out before its loop, so new requests
  // land in a fresh one and are handled in the next round.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) Reaper::Reap(*component);
    }
    for (const auto& object : std::exchange(doomedObjects, {})) {
      if (object) Reaper::Reap(*object);
    }
  }
}

}  // namespace lumora
