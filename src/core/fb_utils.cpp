/*
 * Searches object trees depth first and switches objects on or off where their state differs. Both
 * recursive searches share one walk and differ only in the test they hand to it.
 */
#include "core/fb_utils.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace lumora::FBUtils {
namespace {

// Asks `findChild` of the parent, then of each child's tree in turn.
Ref<Object> Search(Ref<Object> parent, const auto& findChild) {
  if (const Ref<Object> found = findChild(parent)) return found;
  for (Object* child : parent->children()) {
    if (const Ref<Object> found = Search(child, findChild)) return found;
  }
  // An object without children or a match ends here, and the empty result sends the caller on to
  // its next child.
  return {};
}

}  // namespace

Ref<Object> findChildRecursively(Ref<Object> parent, std::string_view name) {
  return Search(parent, [name](Ref<Object> at) { return at->Find(name); });
}

Ref<Object> findChildWithTagRecursively(Ref<Object> parent, std::string_view tag) {
  return Search(parent, [tag](Ref<Object> at) { return FindChildWithTag(at, tag); });
}

Ref<Object> FindChildWithTag(Ref<Object> parent, std::string_view tag) {
  for (Object* child : parent->children()) {
    if (child->tag == tag) return child;
  }
  return {};
}

void DisableAllChild(Ref<Object> parent) {
  // Only direct children are switched; deeper objects keep their own flag.
  for (int i = 0; i < parent->childCount(); ++i) SetActiveIfNot(parent->child(i), false);
}

void SetActiveIfNot(Ref<Object> obj, bool active) {
  // Compares the object's own flag, so a repeated request makes no further `SetActive` call.
  if (obj->activeSelf() != active) obj->SetActive(active);
}

bool HasInternetConnection() { return platform().device->IsNetworkReachable(); }

}  // namespace lumora::FBUtils
