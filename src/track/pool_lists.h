// What the track's scene pools share: each keeps a list of placed things and a list of idle ones.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace lumora::pool {

template <class T>
using List = std::vector<Ref<T>>;

// A capacity of 0 or less is no limit.
inline int LimitPrewarm(int prewarm, int capacity) {
  return capacity > 0 ? std::min(prewarm, capacity) : prewarm;
}

template <class T>
Ref<T> Make(Ref<T> model, Ref<Object> parent) {
  return Instantiate(model, Vec3{0}, Quat(), parent);
}

template <class T>
void Prewarm(List<T>& idle, Ref<T> model, int count, Ref<Object> parent) {
  for (int i = 0; i < count; ++i) {
    idle.push_back(Make(model, parent));
    idle.back()->object()->SetActive(false);
  }
}

// Shows and lists the last idle thing that `fits`, or else a new copy of `model`.
template <class T, class Fits>
Ref<T> Take(List<T>& active, List<T>& idle, Ref<T> model, Ref<Object> parent, Fits fits) {
  const auto found = std::find_if(idle.rbegin(), idle.rend(),
                                  [&](const Ref<T>& thing) { return thing && fits(*thing); });
  if (found == idle.rend()) {
    active.push_back(Make(model, parent));
  } else {
    active.push_back(*found);
    idle.erase(std::next(found).base());
  }
  active.back()->object()->SetActive(true);
  return active.back();
}

template <class T>
Ref<T> Take(List<T>& active, List<T>& idle, Ref<T> model, Ref<Object> parent) {
  return Take(active, idle, model, parent, [](const T&) { return true; });
}

// Returning what is already idle does nothing, so nothing is ever handed out twice.
template <class T>
void Return(List<T>& active, List<T>& idle, Ref<T> thing, int capacity) {
  if (!thing) return;
  const auto same = [&](const Ref<T>& other) { return other.get() == thing.get(); };
  if (std::erase_if(active, same) == 0 && std::ranges::any_of(idle, same)) return;
  thing->object()->SetActive(false);
  if (capacity > 0 && int(idle.size()) >= capacity) {
    Destroy(thing->object());
  } else {
    idle.push_back(thing);
  }
}

// The placed things that `matches`, the last listed first; those destroyed meanwhile are forgotten.
template <class T, class Matches>
List<T> Placed(List<T>& active, Matches matches) {
  std::erase_if(active, [](const Ref<T>& thing) { return !thing; });
  List<T> found;
  std::copy_if(active.rbegin(), active.rend(), std::back_inserter(found),
               [&](const Ref<T>& thing) { return matches(*thing); });
  return found;
}

template <class T>
List<T> Placed(List<T>& active) {
  return Placed(active, [](const T&) { return true; });
}

// A group's spots in the world: its listed points or, without any, the children that `counts`.
template <class Counts>
std::vector<Vec3> Spots(const Object& group, const std::vector<Vec3>& points, Counts counts) {
  std::vector<Vec3> spots;
  for (const Vec3& point : points) spots.push_back(group.TransformPoint(point));
  if (!points.empty()) return spots;
  for (const Object* child : group.children()) {
    if (counts(*child)) spots.push_back(child->position());
  }
  return spots;
}

inline std::vector<Vec3> Spots(const Object& group, const std::vector<Vec3>& points) {
  return Spots(group, points, [](const Object&) { return true; });
}

}  // namespace lumora::pool
