// The life of a screen or a part of one: set up once, shown and hidden many times, ticked while
// shown.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/base/ref.h"

namespace lumora {

// What an open or a close passes along. Each screen says what it reads from it.
using UIParams = std::vector<std::any>;

// None when the list is too short or holds something else there.
template <class T>
std::optional<T> Param(const UIParams& params, size_t index = 0) {
  const T* value = index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
  return value ? std::optional<T>(*value) : std::nullopt;
}

class LifeCircle : public Tracked {
 public:
  virtual void OnPreInit() {}
  // Finds the child objects and binds the buttons.
  virtual void OnInit() = 0;
  virtual void OnEnable(const UIParams&) { enabled = true; }
  virtual void OnDisable(const UIParams&) { enabled = false; }
  virtual void OnDestroy() = 0;

  void Update() {
    if (enabled) OnUpdate();
  }
  void FixedUpdate() {
    if (enabled) OnFixedUpdate();
  }
  void LateUpdate() {
    if (enabled) OnLateUpdate();
  }

  bool enabled = false;

 protected:
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
};

}  // namespace lumora
