// The base of behaviours that answer to fingers on their object's rectangle.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

struct PointerEvent {
  Vec2 position{0};  // Pixels from the bottom left.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  float clickTime = 0;  // Real time of the press.
  float wheel = 0;
};

// A press goes to the nearest object, from the one touched upwards, with a handler that takes
// presses, and a drag likewise. Every such handler of that object hears of it.
class PointerHandler : public Behaviour {
 public:
  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}

  // How the object and all below it are drawn, without any change to the objects themselves.
  virtual float LookScale() const { return 1; }
  virtual bool LooksGrey() const { return false; }

 protected:
  // False under a canvas group that is not interactable.
  bool GroupsAllowInteraction() const;
  // A screen point in this object's own space.
  Vec2 ToLocal(Vec2 pixel) const;
};

}  // namespace lumora
