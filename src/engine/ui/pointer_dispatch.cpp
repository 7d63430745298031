/*
 * Turns the touches of a frame into calls on handlers. A record in `fingers` follows a touch:
 * Begin fixes what it presses and what it could drag, Follow decides between a click and a drag,
 * and End lets go, clicks and ends the drag. Targets are found by a hit test, then by climbing to
 * the nearest object with a handler that takes the gesture. The selection is shared by all
 * fingers, and the wheel needs no finger.
 */
#include "engine/ui/pointer_dispatch.h"

#include <algorithm>
#include <map>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_space.h"

namespace lumora::ui {
namespace {

// In canvas units. A finger wobbles, so it gets more room where nothing waits to be dragged.
constexpr float kDragThreshold = 20;
constexpr float kClickSlack = 72;

using Takes = bool (PointerHandler::*)() const;
using Notice = void (PointerHandler::*)(const PointerEvent&);
constexpr Takes kPresses = &PointerHandler::TakesPresses;
constexpr Takes kDrags = &PointerHandler::TakesDrags;

struct Finger {
  PointerEvent event;
  Ref<Object> pressed;
  Ref<Object> hovered;
  Ref<Object> dragged;
  bool overUi = false;
  bool dragging = false;
  bool mayClick = true;
};

std::map<int, Finger> fingers;
Ref<Object> selected;

std::vector<Ref<PointerHandler>> HandlersOf(const Object* object, Takes takes) {
  // Refs, because a handler called earlier in the list may destroy a later one.
  std::vector<Ref<PointerHandler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->running() && (handler->*takes)()) handlers.push_back(handler);
  }
  return handlers;
}

Ref<Object> NearestThat(Takes takes, Ref<Object> from) {
  while (from && HandlersOf(from, takes).empty()) from = from->parent();
  return from;
}

// An empty target has no handlers, so callers need not check for one. A null `notice` raises the
// signal alone. The event is a copy, so it stays the same whatever a handler does to the finger's
// record.
void Deliver(UiEvent kind, Ref<Object> target, Takes takes, Notice notice, PointerEvent event) {
  for (const Ref<PointerHandler>& handler : HandlersOf(target, takes)) {
    if (handler && notice) Guarded([&] { (handler.get()->*notice)(event); });
    onDelivered(kind, target, event);
  }
}

void Select(Ref<Object> target, const PointerEvent& event) {
  if (target.get() == selected.get()) return;
  // The new target is stored before the delivery, so a listener to Deselect no longer finds the
  // old one selected.
  Deliver(UiEvent::Deselect, std::exchange(selected, target), kPresses, nullptr, event);
  Deliver(UiEvent::Select, target, kPresses, nullptr, event);
}

void Hover(Finger& finger, Ref<Object> target) {
  if (target.get() == finger.hovered.get()) return;
  Deliver(UiEvent::PointerExit, std::exchange(finger.hovered, target), kPresses,
          &PointerHandler::OnPointerExit, finger.event);
  Deliver(UiEvent::PointerEnter, target, kPresses, &PointerHandler::OnPointerEnter, finger.event);
}

void LetGo(Finger& finger) {
  // Emptied before the delivery, so that one press gets at most one PointerUp.
  Deliver(UiEvent::PointerUp, std::exchange(finger.pressed, {}), kPresses,
          &PointerHandler::OnPointerUp, finger.event);
}

void Begin(Finger& finger) {
  PointerEvent& event = finger.event;
  event.pressPosition = event.position;
  event.clickTime = Time::realNow();
  const Ref<Object> hit = HitTest(event.position);
  finger.overUi = hit;
  // The two may differ: a button in a scrolling list can take the press and the list the drag.
  finger.pressed = NearestThat(kPresses, hit);
  finger.dragged = NearestThat(kDrags, hit);
  Hover(finger, finger.pressed);
  // An empty target goes in too, so a press on nothing clears the selection.
  Select(finger.pressed, event);
  Deliver(UiEvent::PointerDown, finger.pressed, kPresses, &PointerHandler::OnPointerDown, event);
  Deliver(UiEvent::InitializePotentialDrag, finger.dragged, kDrags,
          &PointerHandler::OnInitializePotentialDrag, event);
}

void Follow(Finger& finger) {
  const PointerEvent& event = finger.event;
  // Measured straight from the press, not along the path. A click once lost stays lost, even if
  // the finger returns.
  const float travelled = glm::distance(event.position, event.pressPosition) / PixelsPerUnit();
  if (travelled > kClickSlack) finger.mayClick = false;
  if (finger.dragged && !finger.dragging && travelled > kDragThreshold) {
    finger.dragging = true;
    finger.mayClick = false;
    // The drag takes the finger over, so a different object that was pressed gets its PointerUp
    // here, and no click.
    if (finger.pressed.get() != finger.dragged.get()) LetGo(finger);
    Deliver(UiEvent::BeginDrag, finger.dragged, kDrags, &PointerHandler::OnBeginDrag, event);
  }
  if (finger.dragging) {
    Deliver(UiEvent::Drag, finger.dragged, kDrags, &PointerHandler::OnDrag, event);
  } else if (finger.overUi) {
    Hover(finger, PressTargetAt(event.position));
  }
}

void End(Finger& finger, bool canceled) {
  const Ref<Object> pressed = finger.pressed;
  // Decided before LetGo, which empties `finger.pressed` and whose handlers may hide or move the
  // control.
  const bool clicked = pressed && !canceled && finger.mayClick &&
                       PressTargetAt(finger.event.position).get() == pressed.get();
  LetGo(finger);
  if (clicked) {
    Deliver(UiEvent::PointerClick, pressed, kPresses, &PointerHandler::OnPointerClick,
            finger.event);
  }
  if (finger.dragging) {
    Deliver(UiEvent::EndDrag, finger.dragged, kDrags, &PointerHandler::OnEndDrag, finger.event);
  }
  Hover(finger, {});
}

}  // namespace

Ref<Object> HitTest(Vec2 pixel) {
  const std::vector<Shown> shown = CollectShown();
  // CollectShown goes from bottom to top, so the search runs backwards.
  for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
    if (item->blocks && item->Contains(pixel)) return item->object;
  }
  return {};
}

Ref<Object> PressTargetAt(Vec2 pixel) { return NearestThat(kPresses, HitTest(pixel)); }

bool IsOverUi(const Touch& touch) {
  // What the finger landed on counts, although its handler may since have hidden it.
  const auto finger = fingers.find(touch.id);
  return finger != fingers.end() && finger->second.overUi;
}

// A hidden control reads as none but is not forgotten; it counts again once active.
Ref<Object> Selected() { return selected && selected->activeInHierarchy() ? selected : nullptr; }

void DispatchPointers() {
  // Some touch screens give every touch a new id, so a finger is forgotten once it has gone.
  std::erase_if(fingers, [](const auto& finger) {
    return std::ranges::count(input::Touches(), finger.first, &Touch::id) == 0;
  });
  for (const Touch& touch : input::Touches()) {
    if (touch.steering) continue;
    Finger& finger = fingers[touch.id];
    if (touch.phase == TouchPhase::Began) finger = {};
    finger.event.position = touch.position;
    finger.event.delta = touch.delta;
    // A touch may begin, move and end in one call, so these steps do not exclude each other. A
    // resting finger gets no Follow, hence no Drag.
    if (touch.phase == TouchPhase::Began) Begin(finger);
    if (touch.delta != Vec2(0)) Follow(finger);
    if (touch.lifted()) End(finger, touch.phase == TouchPhase::Canceled);
  }
  if (input::Wheel() != 0) {
    const PointerEvent event{.position = input::PointerPosition(), .wheel = input::Wheel()};
    Deliver(UiEvent::Scroll, NearestThat(kDrags, HitTest(event.position)), kDrags,
            &PointerHandler::OnScroll, event);
  }
  Deliver(UiEvent::UpdateSelected, Selected(), kPresses, nullptr, {});
}

}  // namespace lumora::ui
