// Searches below an object, and other odd jobs that several parts of the game need.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_record.h"
#include "engine/scene/object.h"

namespace lumora::FBUtils {

// A direct child wins over any deeper match; after that, the first child's whole tree does.
Ref<Object> findChildRecursively(Ref<Object> parent, std::string_view name);
Ref<Object> findChildWithTagRecursively(Ref<Object> parent, std::string_view tag);
// The first direct child with that tag.
Ref<Object> FindChildWithTag(Ref<Object> parent, std::string_view tag);

template <class T>
Ref<T> FindComponentInChildWithTag(Ref<Object> parent, std::string_view tag) {
  const Ref<Object> child = FindChildWithTag(parent, tag);
  return child ? child->Get<T>() : nullptr;
}

template <class T>
Ref<T> addMissingComponent(Ref<Object> obj) {
  return obj->GetOrAdd<T>();
}

void DisableAllChild(Ref<Object> parent);
void SetActiveIfNot(Ref<Object> obj, bool active);

// For anything with a `color`.
template <class T>
void SetAlpha(Ref<T> img, float alpha) {
  img->color.a = alpha;
}

bool HasInternetConnection();

// Baked resources are not listed by folder, so the answer is always empty.
template <class T>
std::vector<T> GetAssetAtPath(std::string_view /*path*/) {
  return {};
}

// Copies what a record would save, and nothing else.
template <class T>
T DeepClone(const T& source) {
  T copy{};
  FromJson(ToJson(source), copy);
  return copy;
}

}  // namespace lumora::FBUtils
