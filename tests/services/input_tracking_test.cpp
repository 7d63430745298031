/*
 * Feeds simulated finger gestures to the input tracker and compares the analytics events it sends.
 * Gesture presses, moves and releases over frames of a fixed length, so duration is chosen by
 * counting steps. The tracker sorts a gesture by time and distance, but a gesture on a control is
 * reported as that control's click or drag. Events collect in a recorder, and taking them empties
 * it for the next gesture.
 */
#include "engine/render/display.h"
#include "services/analytics/analytics_reporter.h"
#include "services/analytics/event_info_notify.h"
#include "services/analytics/input_module_events.h"
#include "support/recording_services.h"
#include "support/scene_test.h"

namespace lumora {
namespace {

using Lines = std::vector<std::string>;

class InputTrackingTest : public SceneTest {
 protected:
  static constexpr double kStep = 1.0 / 16;  // Exact in a float.

  void SetUp() override {
    // Fixes the middle at (270, 480), on which the fractions expected below depend.
    Display::UseOffscreen(540, 960);
    Build("{name: Tracker, EventInfoNotify: {}}");
    AnalyticsReporter::Instance().Init();
  }

  void TearDown() override {
    // The events object is shared between tests, so handlers added here would otherwise stay and
    // refer to objects that are gone.
    InputModuleEvents::Instance().ClearAll();
    SceneTest::TearDown();
  }

  // A finger that lands in the middle, moves at once, and stays down for so many steps.
  static void Gesture(Vec2 move, int steps) {
    const Vec2 middle = Display::size() / 2.f;
    input::Press(0, middle);
    RunFrame(kStep);
    input::Move(0, middle + move);
    for (int i = 0; i < steps; ++i) RunFrame(kStep);
    input::Release(0);
    RunFrame(kStep);
  }

  Lines Names() {
    Lines names = events.Take();
    // Keeps the part before the first space, which is the event's name. A line without a space
    // would make erase throw.
    for (std::string& line : names) line.erase(line.find(' '));
    return names;
  }

  RecordedEvents events;
};

TEST_F(InputTrackingTest, TellsGesturesApartByTimeAndDistance) {
  // One step is a click however far the finger moves. From two to eight steps nothing is sent. At
  // nine, up to 4 pixels is a press, 5 or more a scroll, and 4.9 falls between the two.
  const struct {
    float move;
    int steps;
    Lines sent;
  } kCases[] = {
      {0, 1, {"screen_click"}},
      {80, 1, {"screen_click"}},
      {0, 2, {}},
      {0, 8, {}},
      {4, 9, {"screen_press"}},
      {4.9f, 9, {}},
      {5, 9, {"scroll_begin", "scroll_end"}},
      {5, 20, {"scroll_begin", "scroll_ing", "scroll_end"}},
  };
  for (const auto& [move, steps, sent] : kCases) {
    Gesture({move, 0}, steps);
    EXPECT_EQ(Names(), sent) << move << " pixels in " << steps << " steps";
  }
  // Durations are measured in scaled time, which now stands still, so even 20 steps over 50 pixels
  // count as a click.
  Time::SetScale(0);
  Gesture({50, 0}, 20);
  EXPECT_EQ(Names(), Lines{"screen_click"});
}

TEST_F(InputTrackingTest, SendsFractionsFromTheBottomLeftAndTotalsTheRun) {
  Gesture({0, 0}, 16);
  EventInfoNotify::Instance->OnGameStart();
  EXPECT_EQ(events.Take(), Lines{R"(screen_press {"full_name":"","x_pos":".500","y_pos":".500"})"});
  // From (270, 480) the finger goes to (135, 720); divided by 540 and 960 that is .250 and .750,
  // with y counted upwards.
  Gesture({-135, 240}, 32);
  EXPECT_EQ(events.Take().back(),
            R"(scroll_end {"x_pos":".250","y_pos":".750","click_time":"1.900"})");
  Gesture({0, 0}, 16);
  // The total is the 1.900 of the scroll plus 0.5 for the press after it.
  EventInfoNotify::Instance->OnGameOver();
  EXPECT_EQ(events.Take().back(),
            R"(total_touch_time {"total_time":"2.400","current_level":-1,"current_time":-1})");
}

TEST_F(InputTrackingTest, AControlReportsItsOwnClicksAndDrags) {
  const Ref<Object> root = Build(R"(
    name: R
    Canvas: {}
    children:
      - name: List
        UiRect: {size: [800, 800]}
        ScrollView: {content: Rows}
        children:
          - name: Rows
            UiRect: {size: [800, 2000], anchor: top, pivot: top}
            children: [{name: B, Toggle: {}}])");
  // The finger ends at y = 420, and 420 / 960 = .4375, sent as .438. One step would otherwise be a
  // click, but the drag on the list takes its place.
  Gesture({0, -60}, 1);
  const Lines dragged = events.Take();
  ASSERT_EQ(dragged.size(), 2u);
  EXPECT_EQ(dragged[0], R"(begin_drag {"full_name":"R/List","x_pos":".500","y_pos":".438",)"
                        R"("x_scroll_pos":"-1.000","y_scroll_pos":"1.000"})");
  EXPECT_TRUE(dragged[1].starts_with("end_drag"));

  // Once, although the button is gone by the time the tracker sees the tap.
  InputModuleEvents::Instance().PointerClickEvent.Add(
      root, [](Ref<Object> target, const PointerEvent&) { target->SetActive(false); });
  Gesture({0, 0}, 1);
  const Lines clicked = events.Take();
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_TRUE(
      clicked[0].starts_with(R"(screen_click {"full_name":"R/List/Rows/B","x_pos":".500")"));
  // The helper gives just the parent and the object, whereas the events above carry the path from
  // the root.
  EXPECT_EQ(EventInfoNotify::GetHierarchyPath(root->At("List/Rows/B")), "Rows/B");
}

}  // namespace
}  // namespace lumora
