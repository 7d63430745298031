/*
 * Turns what the controls and the touch tracker signal into named events with a JSON text, and
 * hands them to the platform's event log. Init subscribes to both sources, and from then on each
 * handler builds its text with one of the Get...Params methods and passes it to ReportEvent. Those
 * methods are static and keep no state, so their result depends on their arguments, the display
 * size and, for the touch total, the current level.
 */
#include "services/analytics/analytics_reporter.h"

#include "core/game_manager_conrol.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/render/display.h"
#include "engine/ui/scroll_view.h"
#include "platform/event_log.h"
#include "platform/platform.h"
#include "services/analytics/event_info_notify.h"
#include "services/analytics/input_module_events.h"

namespace lumora {
namespace {

// Goes out as the scroll position of an axis along which the view does not scroll, so that it
// can't be taken for a view resting at 0.
constexpr float kAxisIsFixed = -1;

std::string Decimals(float value) { return FormatNumber(value, "#.000"); }

Json WithPosition(Json members, Vec2 pixel) {
  const Vec2 fraction = pixel / Display::size();
  members.Set("x_pos", Decimals(fraction.x)).Set("y_pos", Decimals(fraction.y));
  return members;
}

Json TargetAt(Ref<Object> target, Vec2 pixel) {
  return WithPosition(Json::Object({{"full_name", AnalyticsReporter::GetFullName(target)}}), pixel);
}

// No target, or one without a scroll view, gives 0 on both axes. A view that scrolls only
// vertically, now at 0.4, gives (-1, 0.4).
Vec2 ScrollPosition(Ref<Object> target) {
  const Ref<ScrollView> view = target ? target->Get<ScrollView>() : nullptr;
  if (!view) return Vec2(0);
  return {view->horizontal ? view->horizontalPosition() : kAxisIsFixed,
          view->vertical ? view->verticalPosition() : kAxisIsFixed};
}

}  // namespace

void AnalyticsReporter::Init() {
  FollowControls();
  FollowTouches();
}

void AnalyticsReporter::FollowControls() {
  InputModuleEvents& controls = InputModuleEvents::Instance();
  // Here and below, this only tells the signal who is listening. The handlers don't capture it,
  // since all they call is static.
  controls.PointerClickEvent.Add(this, [](Ref<Object> target, const PointerEvent& event) {
    ReportEvent("screen_click", GetScreenClickParams(target, event.position, event.clickTime));
  });
  controls.BeginDragEvent.Add(this, [](Ref<Object> target, const PointerEvent& event) {
    ReportEvent("begin_drag", GetBeginDragParams(target, event));
  });
  controls.EndDragEvent.Add(this, [](Ref<Object> target, const PointerEvent& event) {
    ReportEvent("end_drag", GetEndDragParams(target, event));
  });
}

void AnalyticsReporter::FollowTouches() {
  // Instance is set when the tracker awakes and is used here without a test, so that must have
  // happened before Init runs.
  EventInfoNotify& tracker = *EventInfoNotify::Instance;
  tracker.LongTouchScreenEvent.Add(this, [](Vec2 position, Ref<Object> target) {
    ReportEvent("screen_press", GetScreenPressParams(position, target));
  });
  // Shares its event name with the clicks of controls. Without the test for a target, a tap on a
  // button would be sent twice, once from here and once from PointerClickEvent.
  tracker.TouchScreenEvent.Add(this, [](Vec2 position, Ref<Object> target) {
    // A control reports its own click.
    if (!target) ReportEvent("screen_click", GetScreenClickParams({}, position, Time::realNow()));
  });
  // Makes the handler for one scroll event. It keeps only the pointer to the name, which is enough
  // because the names are literals. The time goes out as "click_time" in all three, but its
  // meaning follows the signal: the real time for the beginning, a duration for the other two.
  const auto scroll = [](const char* name) {
    return
        [name](Vec2 position, float time) { ReportEvent(name, GetScrollParams(position, time)); };
  };
  tracker.BeginScrollEvent.Add(this, scroll("scroll_begin"));
  tracker.EndScrollEvent.Add(this, scroll("scroll_end"));
  tracker.OnScrollEvent.Add(this, scroll("scroll_ing"));
  tracker.TotalTimeEvent.Add(
      this, [](float time) { ReportEvent("total_touch_time", GetTotalTimeParams(time)); });
  tracker.OnAppPauseEvent.Add(this, [](bool paused, float time) {
    ReportEvent("app_pause", GetAppPauseParams(paused, time));
  });
  tracker.OnAppQuitEvent.Add(this,
                             [](float time) { ReportEvent("app_quit", GetAppQuitParams(time)); });
}

void AnalyticsReporter::ReportEvent(std::string_view eventName, std::string_view eventParams) {
  platform().events->Send(eventName, eventParams);
}

// The test lets taps on empty screen go through the same code as taps on a control: they carry an
// empty "full_name".
std::string AnalyticsReporter::GetFullName(Ref<Object> target) {
  return target ? target->Path() : "";
}

std::string AnalyticsReporter::GetScreenClickParams(Ref<Object> target, Vec2 position,
                                                    float clickTime) {
  return TargetAt(target, position).Set("click_time", Decimals(clickTime)).Dump();
}

// Takes its arguments in the order in which LongTouchScreenEvent gives them, the reverse of
// GetScreenClickParams.
std::string AnalyticsReporter::GetScreenPressParams(Vec2 position, Ref<Object> target) {
  return TargetAt(target, position).Dump();
}

std::string AnalyticsReporter::GetScrollParams(Vec2 position, float clickTime) {
  return WithPosition(Json::Object(), position).Set("click_time", Decimals(clickTime)).Dump();
}

// Serves the end of a drag too, so the two events have the same members. A list dragged from 1 to
// 0.6 shows as the difference between their "y_scroll_pos".
std::string AnalyticsReporter::GetBeginDragParams(Ref<Object> target,
                                                  const PointerEvent& eventData) {
  const Vec2 scroll = ScrollPosition(target);
  return TargetAt(target, eventData.position)
      .Set("x_scroll_pos", Decimals(scroll.x))
      .Set("y_scroll_pos", Decimals(scroll.y))
      .Dump();
}

// The level is -1 while there is no game manager. It goes out as a JSON number, unlike the time,
// which is a text.
std::string AnalyticsReporter::GetTotalTimeParams(float time) {
  const int level =
      GameManagerConrol::Instance ? GameManagerConrol::Instance->GetCurrentLevelID() : -1;
  // "current_time" repeats the level: that is the event's format.
  return Json::Object(
             {{"total_time", Decimals(time)}, {"current_level", level}, {"current_time", level}})
      .Dump();
}

std::string AnalyticsReporter::GetAppPauseParams(bool pause, float realTime) {
  return Json::Object({{"paused", pause}, {"time", Decimals(realTime)}}).Dump();
}

std::string AnalyticsReporter::GetAppQuitParams(float time) {
  return Json::Object({{"time", Decimals(time)}}).Dump();
}

}  // namespace lumora
