/*
 * Reads the first finger once a frame, sorts its touch into tap, long press or scroll, and raises
 * the matching signal. Began resets the touch's time and scroll mark, the held phases add to them,
 * and Ended judges the result. The time spent in presses and scrolls gathers in totalTouchTime
 * until OnGameOver sends it.
 */
#include "services/analytics/event_info_notify.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_dispatch.h"

namespace lumora {

LUMORA_COMPONENT(EventInfoNotify);

void EventInfoNotify::Awake() {
  Instance = this;
  KeepAlive(object());
  Lifecycle::onPause.Add(this, [this](bool paused) { OnAppPauseEvent(paused, Time::realNow()); });
  Lifecycle::onQuit.Add(this, [this] { OnAppQuitEvent(Time::realNow()); });
}

// For A/B/C/D the result is "C/D". An object with fewer than two ancestors gives an empty path,
// and only a null object gives no value.
std::optional<std::string> EventInfoNotify::GetHierarchyPath(Ref<Object> selectObj) {
  if (!selectObj) return std::nullopt;
  std::string path;
  for (Ref<Object> at = selectObj; at->parent() && at->parent()->parent(); at = at->parent()) {
    path = path.empty() ? at->name : at->name + '/' + path;
  }
  return path;
}

// The engine reports a mouse as a finger, so there is one way to read both.
void EventInfoNotify::UpdateTouchState() {
  // Set first, so that a frame without fingers counts as cancelled. clickPos and touchDownPos then
  // keep their last values.
  touchState = TouchPhase::Canceled;
  if (input::Touches().empty()) return;
  const Touch& touch = input::Touches().front();
  touchState = touch.phase;
  clickPos = touch.position;
  if (touchState == TouchPhase::Began) touchDownPos = clickPos;
}

void EventInfoNotify::Update() {
  UpdateTouchState();
  switch (touchState) {
    case TouchPhase::Began:
      lastTouchObject = ui::Selected();
      touchTime = 0;
      scrollStartTime = kNoScroll;
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      OnTouchHeld();
      break;
    case TouchPhase::Ended:
      OnTouchEnded();
      break;
    case TouchPhase::Canceled:
      lastTouchObject = nullptr;
      break;
  }
}

// With the default limits a scroll begins once the touch is 0.1 seconds old and 5 pixels from
// where it went down. It then lasts until the touch ends, even if the finger comes back.
void EventInfoNotify::OnTouchHeld() {
  touchTime += Time::delta();
  if (touchTime >= MinScrollTime && !IsScrolling() && Travelled() >= ScrollMinDetlaPos) {
    scrollStartTime = touchTime;
    BeginScrollEvent(clickPos, Time::realNow());
  }
  if (!IsScrolling()) return;
  if (scrollInterval > IntervalScrollTime) {
    OnScrollEvent(clickPos, touchTime - scrollStartTime);
    scrollInterval = 0;
  } else {
    scrollInterval += Time::delta();
  }
}

// With the default limits, 0.1 seconds or less is a tap, and more than 0.5 within 4 pixels is a
// long press. A still touch of 0.3 seconds raises nothing.
void EventInfoNotify::OnTouchEnded() {
  if (touchTime <= MaxTouchTime) {
    // A button that its own click has just hidden is no longer selected, but it was what was
    // tapped.
    TouchScreenEvent(clickPos, ui::Selected() ? ui::Selected() : lastTouchObject);
  }
  if (touchTime > LongTouchTime && Travelled() <= LongTouchMaxDetlaPos) {
    LongTouchScreenEvent(touchDownPos, lastTouchObject);
    // Only the time beyond the limit counts: a press of 2 seconds adds 1.5.
    totalTouchTime += touchTime - LongTouchTime;
  }
  lastTouchObject = nullptr;
  if (IsScrolling()) {
    const float duration = touchTime - MinScrollTime;
    EndScrollEvent(clickPos, duration);
    totalTouchTime += duration;
  }
}

}  // namespace lumora
