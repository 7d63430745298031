// Follows the first finger and says whether it tapped, pressed or scrolled. It only watches: the
// game's controls read the same input for themselves.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class EventInfoNotify : public Behaviour {
 public:
  // Positions are pixels from the bottom left; the object is the selected control, if any.
  using TouchScreenDelegate = Signal<Vec2, Ref<Object>>;
  using LongTouchScreenDelegate = TouchScreenDelegate;
  using ScrollScreenDelegate = Signal<Vec2, float>;
  using TotalTimeDelegate = Signal<float>;
  using OnAppPauseDelegate = Signal<bool, float>;
  using OnAppQuitDelegate = Signal<float>;

  static inline Ref<EventInfoNotify> Instance;

  void OnGameStart() { totalTouchTime = 0; }
  void OnGameOver() { TotalTimeEvent(std::exchange(totalTouchTime, 0)); }
  // The object's path without its two outermost ancestors.
  static std::optional<std::string> GetHierarchyPath(Ref<Object> selectObj);

  TouchScreenDelegate TouchScreenEvent;
  TouchScreenDelegate LongTouchScreenEvent;
  ScrollScreenDelegate BeginScrollEvent;  // With the real time since the launch.
  ScrollScreenDelegate EndScrollEvent;    // These two with how long the scroll has lasted.
  ScrollScreenDelegate OnScrollEvent;
  TotalTimeDelegate TotalTimeEvent;
  OnAppPauseDelegate OnAppPauseEvent;
  OnAppQuitDelegate OnAppQuitEvent;

  // Seconds of game time, so every touch of a paused game is a tap.
  float MaxTouchTime = 0.1f;
  float MinScrollTime = 0.1f;
  float IntervalScrollTime = 1;
  float LongTouchTime = 0.5f;
  // Pixels.
  float LongTouchMaxDetlaPos = 4;
  float ScrollMinDetlaPos = 5;

 private:
  static constexpr float kNoScroll = -1;

  void Awake() override;
  void Update() override;
  void UpdateTouchState();
  void OnTouchHeld();
  void OnTouchEnded();
  bool IsScrolling() const { return scrollStartTime >= 0; }
  float Travelled() const { return glm::distance(touchDownPos, clickPos); }

  float touchTime = 0;
  float scrollStartTime = kNoScroll;
  float scrollInterval = 0;
  Vec2 touchDownPos{0};
  Ref<Object> lastTouchObject;
  TouchPhase touchState = TouchPhase::Canceled;  // Also stands for no touch at all.
  Vec2 clickPos{0};
  float totalTouchTime = 0;  // In long presses and scrolls, since the run began.
};

}  // namespace lumora
