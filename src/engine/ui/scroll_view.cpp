/*
 * Moves the content by setting its local position, at once under a finger and otherwise from a
 * decaying velocity. OnDrag shifts the content and gathers the distance in dragged_. LateUpdate
 * turns that distance into a velocity while the drag lasts, and lets Coast spend the velocity
 * after release. Overshoot is measured against Range, and a changed position is announced last,
 * once the frame's movement is settled.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

// Rates are for each second, in exponential decays.
constexpr float kFriction = 2.4f;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityFollowRate = 18;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kStretchHalving = 60;  // At this overshoot the content follows the finger by half.
constexpr float kWheelSpeed = 700;

}  // namespace

LUMORA_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& f) {
  f("content", content_)("horizontal", horizontal)("vertical", vertical)("elastic", elastic);
}

Vec2 ScrollView::offset() const { return content_->object()->localPosition(); }

void ScrollView::SetOffset(Vec2 offset) { content_->object()->SetLocalPosition({offset, 0}); }

Rect ScrollView::Range() const {
  const Rect view = UiRect::Of(*content_->object()->parent());
  const Rect content = content_->rect();
  // Content shorter than the view rests where its pivot leans.
  const Vec2 spare = glm::max(view.size() - content.size(), 0.f);
  const Vec2 pivot = content_->pivot();
  // A view from 0 to 100 and content from -300 to 0 give a range of 100 to 300: at 100 the tops
  // meet, at 300 the bottoms. For shorter content both ends fall on the same point.
  return {view.max - content.max - spare * (1.f - pivot), view.min - content.min + spare * pivot};
}

Vec2 ScrollView::Overshoot() const {
  const Rect range = Range();
  return (offset() - glm::max(range.min, glm::min(offset(), range.max))) * Axes();
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect range = Range();
  Vec2 position{0};
  for (int axis = 0; axis < 2; ++axis) {
    const float length = range.size()[axis];
    // An axis with next to no room to scroll stays at 0, which also avoids dividing by zero.
    // During an overshoot the result goes below 0 or above 1.
    if (length > kRestDistance) position[axis] = (range.max - offset())[axis] / length;
  }
  return position;
}

void ScrollView::SetNormalized(int axis, float position) {
  Layout::ArrangeAll();  // The content may just have been filled.
  Vec2 target = offset();
  // The offset grows as the position falls, hence 1 - position, the reverse of normalizedPosition.
  target[axis] = Range().At(Vec2(1 - position))[axis];
  // Setting the position the content already has leaves its glide alone.
  if (std::abs(target[axis] - offset()[axis]) > kRestDistance) velocity_[axis] = 0;
  SetOffset(target);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // The difference of two converted points turns pixels into local units, and Axes cancels
  // movement on a locked axis.
  const Vec2 moved = (ToLocal(event.position) - ToLocal(event.position - event.delta)) * Axes();
  dragged_ += moved;
  // Each axis resists on its own: at an overshoot of 60, a movement of 10 shifts the content by 5.
  SetOffset(offset() + moved / (1.f + glm::abs(Overshoot()) / kStretchHalving));
}

void ScrollView::OnScroll(const PointerEvent& event) {
  velocity_[vertical ? 1 : 0] += event.wheel * (vertical ? -kWheelSpeed : kWheelSpeed);
}

void ScrollView::Coast(float seconds) {
  SetOffset(offset() + velocity_ * seconds);
  const Vec2 overshoot = Overshoot();
  // Past an end the velocity dies much faster, so that the spring below can win.
  velocity_ *= std::exp(-seconds * (overshoot == Vec2(0) ? kFriction : kOvershootFriction));
  if (glm::length(velocity_) < kRestSpeed) StopMovement();
  const bool near = glm::length(overshoot) < kRestDistance;
  // Within half a unit the whole remainder is removed, as the exponential alone would never quite
  // arrive.
  SetOffset(offset() - overshoot * (near ? 1 : 1 - std::exp(-seconds * kSpringRate)));
}

void ScrollView::LateUpdate() {
  const float seconds = Time::realDelta();
  if (!content_ || seconds <= 0) return;
  // Emptied even when no drag is on, so that no old distance leaks into the next one.
  const Vec2 fingerVelocity = std::exchange(dragged_, Vec2(0)) / seconds;
  if (dragging_) {
    // A finger held still feeds in zero, so a pause before release takes the speed away.
    velocity_ = Lerp(velocity_, fingerVelocity, 1 - std::exp(-seconds * kVelocityFollowRate));
  } else {
    Coast(seconds);
  }
  if (!elastic) SetOffset(offset() - Overshoot());
  // announced_ starts as NaN, which equals nothing, so the first update always announces.
  if (offset() == announced_) return;
  onValueChanged(normalizedPosition());
  // Read again after the signal, so a position set by a listener is not announced a second time.
  announced_ = offset();
}

}  // namespace lumora
