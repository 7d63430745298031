// A component with a mind of its own: it is ticked, runs routines and hears what touches it.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace lumora {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  // The routine stops when the object is deactivated, and does not start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // These notices reach every behaviour of an active object, disabled ones too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnAnimationEvent(std::string_view /*name*/, float /*value*/) {}

  // For the frame loop. Each first starts the behaviours that have not started yet.
  enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };
  static void TickAll(Tick tick);

 protected:
  // Once, before the first tick, when everything made with it is awake.
  virtual void OnStart() {}

 private:
  // A behaviour that does not override a tick drops out of that list at the first call.
  virtual void FixedUpdate() { wants_[kFixedUpdate] = false; }
  virtual void Update() { wants_[kUpdate] = false; }
  virtual void LateUpdate() { wants_[kLateUpdate] = false; }

  void OnRunningChanged() final;
  void OnObjectDeactivated() final;
  void Enlist();
  static void StartPending();

  bool wants_[kTickCount] = {true, true, true};
  bool listed_[kTickCount] = {};
  bool started_ = false;
  // Owns the routines, apart from the delayed calls that name the behaviour itself as their owner.
  std::unique_ptr<Tracked> routineOwner_;
};

// Calls `notice(Behaviour&)` for each behaviour of an object; a fault in one spares the others.
template <class Notice>
void NotifyBehaviours(Object& object, Notice&& notice) {
  for (size_t i = 0; i < object.components().size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get())) {
      Guarded([&] { notice(*behaviour); });
    }
  }
}

}  // namespace lumora
