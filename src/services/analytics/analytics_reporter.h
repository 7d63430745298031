// Sends what the player's fingers do, and the app's pauses and end, to the event log. Positions go
// as fractions of the screen from its bottom left, and numbers as texts with three decimals.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace lumora {

class Object;
struct PointerEvent;

class AnalyticsReporter : public Singleton<AnalyticsReporter> {
 public:
  // Once, at boot. The touch tracker must exist.
  void Init();

  static void ReportEvent(std::string_view eventName, std::string_view eventParams);
  // Empty for no object.
  static std::string GetFullName(Ref<Object> target);

  // Each gives the JSON text of one event.
  static std::string GetScreenClickParams(Ref<Object> target, Vec2 position, float clickTime);
  static std::string GetScreenPressParams(Vec2 position, Ref<Object> target);
  static std::string GetScrollParams(Vec2 position, float clickTime);
  static std::string GetBeginDragParams(Ref<Object> target, const PointerEvent& eventData);
  static std::string GetEndDragParams(Ref<Object> target, const PointerEvent& eventData) {
    return GetBeginDragParams(target, eventData);
  }
  static std::string GetTotalTimeParams(float time);
  static std::string GetAppPauseParams(bool pause, float realTime);
  static std::string GetAppQuitParams(float time);

 private:
  void FollowControls();
  void FollowTouches();
};

}  // namespace lumora
