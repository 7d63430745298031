/*
 * Keeps the register of component classes and takes a component through waking, running and
 * retiring. Whether it runs follows from being awake, enabled and on an active object;
 * UpdateRunning compares that with the last state and calls the hooks only on a change. So
 * WakeIfDue must come before UpdateRunning, or a newly active component would not start to run.
 */
#include "engine/scene/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace lumora {
namespace {

struct Registry {
  std::unordered_map<std::type_index, ComponentType> byType;
  // Points into the other, so that a class has one entry however it is looked up.
  std::unordered_map<std::string_view, const ComponentType*> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

}  // namespace

bool ComponentType::Register(const std::type_info& type, ComponentType entry) {
  // The address can be kept, since an unordered_map does not move its elements when it grows. A
  // class registered twice keeps its first entry.
  const ComponentType& stored = TheRegistry().byType.emplace(type, entry).first->second;
  return TheRegistry().byName.emplace(entry.name, &stored).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto* entry = Lookup(TheRegistry().byName, name);
  return entry ? *entry : nullptr;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
  return Lookup(TheRegistry().byType, std::type_index(type));
}

Ref<Object> Component::object() const { return object_; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::WatchTransform() { object_->watched_ = true; }

void Component::WakeIfDue() {
  if (awake_ || !object_->activeInHierarchy()) return;
  // Set before the call, so Awake is not entered again from within itself, nor repeated after a
  // fault.
  awake_ = true;
  Guarded([this] { Awake(); });
}

void Component::UpdateRunning() {
  const bool due = awake_ && enabled_ && object_->activeInHierarchy();
  if (due == running_) return;
  // Stored before the hooks: if OnEnable calls SetEnabled(false), the inner call sees a running
  // component and duly calls OnDisable.
  running_ = due;
  OnRunningChanged();
  Guarded([&] { due ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  // OnDisable comes first, then the end of routines, then OnDestroy, which a second Retire would
  // not repeat.
  SetEnabled(false);
  OnObjectDeactivated();
  if (std::exchange(awake_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace lumora
