// A piece of a scene object: the base of colliders, renderers, controls and behaviours.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"

namespace lumora {

class Fields;
class Object;

class Component : public Tracked {
 public:
  // Lists what content may set; the same list serves loading, cloning, checking and animating.
  virtual void Describe(Fields&) {}
  // An animator has just written one of those fields, without going through its setter.
  virtual void OnFieldAnimated() {}

  Ref<Object> object() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object: true from just before OnEnable until just before OnDisable.
  bool running() const { return running_; }

 protected:
  // The fields are set. Also comes for templates and under inactive parents, so it must not reach
  // beyond the object's own tree.
  virtual void OnLoaded() {}
  // Once, when the object is first active. All that becomes active together wakes before any of it
  // is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Only for a component that woke.
  virtual void OnDestroy() {}
  virtual void OnParentChanged(bool /*keptWorldPlace*/) {}
  virtual void OnLayerChanged() {}
  // After WatchTransform: the object or an ancestor has moved since its world place was last read.
  // Only take note here; reading the place is for later.
  virtual void OnTransformChanged() {}
  void WatchTransform();

 private:
  friend class Behaviour;
  friend class Object;
  friend class ObjectBuilder;
  friend class Reaper;

  virtual void OnRunningChanged() {}
  virtual void OnObjectDeactivated() {}
  void WakeIfDue();
  void UpdateRunning();
  void Retire();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
};

// How content and cloning make a component of some class.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();

  static bool Register(const std::type_info& type, ComponentType entry);
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& type);
};

// Makes a component class known by its name. Write it once, in the class's .cpp file.
#define LUMORA_COMPONENT(Class)                                                             \
  [[maybe_unused]] static const bool registered##Class = ::lumora::ComponentType::Register( \
      typeid(Class), {#Class, [] { return std::unique_ptr<::lumora::Component>(new Class); }})

}  // namespace lumora
