// Slides a large content rectangle about inside its parent, with inertia and springy ends.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"

namespace lumora {

class UiRect;

class ScrollView : public PointerHandler {
 public:
  void Describe(Fields& f) override;

  Ref<UiRect> content() const { return content_; }
  // 0 shows the left or bottom end of the content, 1 the right or top.
  Vec2 normalizedPosition() const;
  float horizontalPosition() const { return normalizedPosition().x; }
  float verticalPosition() const { return normalizedPosition().y; }
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }
  void StopMovement() { velocity_ = Vec2(0); }

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnScroll(const PointerEvent& event) override;

  // Once in a frame in which the content moved, with the normalised position.
  Signal<Vec2> onValueChanged;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;

 protected:
  // Moves the content while no finger holds it.
  virtual void Coast(float seconds);
  void OnDisable() override;
  Vec2 offset() const;
  void SetOffset(Vec2 offset);
  // The local positions of the content at which it leaves no gap.
  virtual Rect Range() const;

  Ref<UiRect> content_;
  Vec2 velocity_{0};

 private:
  void LateUpdate() override;
  void SetNormalized(int axis, float position);
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Vec2 Overshoot() const;

  Vec2 dragged_{0};
  Vec2 announced_{NAN};
  bool dragging_ = false;
};

}  // namespace lumora
