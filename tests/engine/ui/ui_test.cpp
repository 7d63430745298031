/*
 * Plays touches on small canvases and checks layout, hit testing, events and what gets drawn; the
 * two tests at the end check input phases and text layout on their own. Screen builds a canvas
 * from text, while Drag and Tap feed the input and run frames in between, in which the widgets
 * react. Canvas points are turned into pixels first, since input and hit tests take screen
 * positions.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/page_view.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "support/scene_test.h"

namespace lumora {
namespace {

// Points are in canvas units.
class UiTest : public SceneTest {
 protected:
  void TearDown() override {
    Display::UseOffscreen(540, 960);
    SceneTest::TearDown();
  }

  static Ref<Object> Screen(const std::string& children) {
    return Build("{name: Root, Canvas: {}, children: [" + children + "]}");
  }
  static Vec2 Pixel(Vec2 point) { return ui::WorldToScreen({point, 0}); }
  static std::string Hit(Vec2 point) {
    const Object* hit = ui::HitTest(Pixel(point));
    return hit ? hit->name : "";
  }
  // The distance over the number of frames sets the finger's speed. With 0 frames no move is sent,
  // which leaves a tap: a press and a release one frame apart.
  static void Drag(Vec2 from, Vec2 to, int frames) {
    input::Press(0, Pixel(from));
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
      input::Move(0, Pixel(Lerp(from, to, float(i) / frames)));
      RunFrames(1);
    }
    input::Release(0);
    RunFrames(1);
  }
  static void Tap(Vec2 point) { Drag(point, point, 0); }
  void CountClicks(Ref<Button> button) {
    button->onClick.Add(button, [this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(UiTest, RectsKeepToTheirAnchorsThroughCloningMovingAndResizing) {
  const Ref<Object> root = Screen(R"(
    {name: Corner, UiRect: {anchor: topRight, at: [-40, -60], size: 80}},
    {name: Panel, UiRect: {inset: [0, 100, 0, 20]}})");
  const Ref<UiRect> corner = root->At<UiRect>("Corner"), panel = root->At<UiRect>("Panel");
  // The canvas is 1080 by 1920 around its centre, so the top right corner is at (540, 960) and the
  // offset leads to (500, 900).
  EXPECT_EQ(corner->object()->position(), Vec3(500, 900, 0));
  EXPECT_EQ(panel->size(), Vec2(1080, 1800));

  const Ref<UiRect> copy = Instantiate(corner, panel->object());
  EXPECT_EQ(copy->object()->position(), Vec3(500, 800, 0));
  panel->SetPivot({1, 0.5f});
  EXPECT_EQ(copy->object()->position(), Vec3(500, 800, 0));

  corner->object()->SetLocalPosition({440, 900, 0});
  // At this shape the canvas becomes 1440 wide. The corner was 100 from the right edge at 540 and
  // stays so when the edge is at 720, which gives 620.
  Display::UseOffscreen(720, 960);
  RunFrames(1);
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-100, -60));
  EXPECT_EQ(corner->object()->position(), Vec3(620, 900, 0));
}

TEST_F(UiTest, NestedLayoutsSkipHiddenChildrenAndFitInOneFrame) {
  const Ref<Object> root = Screen(R"(
    {name: List, UiRect: {size: [300, 0], pivot: top}, Column: {spacing: 10, fit: true}, children: [
      {name: Head, UiRect: {size: [300, 50]}},
      {name: Hidden, active: false, UiRect: {size: 500}},
      {name: Cells, UiRect: {size: [300, 0]}, Grid: {columns: 2, cell: 100, fit: true},
       children: [{for: i, count: 3, name: Cell$i, UiRect: {size: 80}}]}]})");
  RunFrames(1);
  // Head's 50, the spacing of 10 and two rows of 100 make 260; the hidden 500 does not count. The
  // grid has to be fitted before the column that holds it.
  EXPECT_EQ(root->At<UiRect>("List")->size(), Vec2(300, 260));
  EXPECT_EQ(root->At("List/Cells/Cell2")->position(), Vec3(-50, -210, 0));
}

TEST_F(UiTest, TouchesReachTheTopmostThingThatBlocks) {
  Screen(R"(
    {name: Lifted, Canvas: {order: 1}, UiRect: {at: [300, 0], size: 100}, Button: {}},
    {name: Flat, scale: [1, 1, 0], Image: {blocks: true}},
    {name: Ornament, Image: {}},
    {name: Ghost, CanvasGroup: {blocksTouches: false}, Button: {}},
    {name: Collapsed, scale: 0, Button: {}},
    {name: Window, UiRect: {size: 100}, RectMask: {},
     children: [{name: Clipped, UiRect: {size: 400}, Button: {}}]})");
  EXPECT_EQ(Hit({300, 0}), "Lifted");
  EXPECT_EQ(Hit({0, 0}), "Clipped");
  // Clipped reaches 200 upwards but its window cuts it off at 50, and the things listed between
  // let the touch through to Flat.
  EXPECT_EQ(Hit({0, 100}), "Flat");
}

TEST_F(UiTest, AButtonClicksOnlyForARealTapWhileItMayAct) {
  const Ref<Object> root = Screen("{name: B, CanvasGroup: {}, UiRect: {size: 1000}, Button: {}}");
  const Ref<Button> button = root->At<Button>("B");
  CountClicks(button);
  Time::SetScale(0);
  Tap({495, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui::Selected(), button->object());

  // Ends inside the button, which reaches 500 to each side, but has moved too far for a tap.
  // Steering makes touches too, and they must not click either.
  Drag({0, 0}, {200, 0}, 3);
  input::Steer(SteerSide::Left);
  input::Steer(SteerSide::None);
  RunFrames(3);
  root->At<CanvasGroup>("B")->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);

  Tap({0, 900});
  EXPECT_FALSE(ui::Selected());
}

TEST_F(UiTest, ObserversHearOfDeliveriesEvenWhenTheHandlerDestroysItsButton) {
  const Ref<Button> button = Screen("{name: B, Button: {}}")->At<Button>("B");
  button->onClick.Add(button, [button] { Destroy(button->object()); });
  CountClicks(button);
  std::vector<UiEvent> heard;
  // The signal outlives the test, so the listener needs an owner that ends with it. Declared after
  // heard, the owner ends first, before the vector that the lambda writes to.
  const Tracked listener;
  ui::onDelivered.Add(&listener, [&](UiEvent kind, Ref<Object>, const PointerEvent&) {
    if (kind >= UiEvent::PointerDown && kind <= UiEvent::PointerClick) heard.push_back(kind);
  });
  Tap({0, 0});
  EXPECT_FALSE(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, (std::vector{UiEvent::PointerDown, UiEvent::PointerUp, UiEvent::PointerClick}));
}

TEST_F(UiTest, AListScrollsFromUnderItsButtonsAndSpringsBack) {
  const Ref<Object> root = Screen(R"(
    {name: View, UiRect: {size: 1000}, ScrollView: {content: Content}, children: [
      {name: Content, UiRect: {anchor: fillTop, pivot: top, size: [0, 3000]}, Button: {}}]})");
  const Ref<ScrollView> view = root->At<ScrollView>("View");
  CountClicks(root->At<Button>("View/Content"));
  EXPECT_EQ(view->verticalPosition(), 1);
  // At the top the position is 1, so pulling down goes past it. The scroll view takes the finger
  // over from the button beneath it, hence no click.
  Drag({0, 0}, {0, -40}, 1);
  EXPECT_GT(view->verticalPosition(), 1);
  RunFor(2);
  EXPECT_EQ(view->verticalPosition(), 1);
  EXPECT_EQ(clicks, 0);

  view->onValueChanged.Add(view, [view](Vec2 at) {
    if (at.y < 0.5f) view->SetVerticalPosition(0.5f);
  });
  // The finger travels 800 of the 2000 units there are to scroll, which leads to 0.6. The flick
  // carries on from there, and the listener holds it at 0.5 by setting the position from inside
  // the notice.
  Drag({0, -400}, {0, 400}, 4);
  RunFor(2);
  EXPECT_NEAR(view->verticalPosition(), 0.5f, 1e-3);
}

TEST_F(UiTest, PagesTurnOnAFlickAndNotOnASlowNudge) {
  const Ref<PageView> pages = Screen(R"(
    {name: Pages, PageView: {content: Content, spacing: 800},
     children: [{name: Content, UiRect: {}, children: [{name: A}, {name: B}]}]})")
                                  ->At<PageView>("Pages");
  Drag({0, 0}, {-100, 0}, 30);
  EXPECT_EQ(pages->currentPage(), 0);
  // The same 100 units turn a page in 2 frames but not in 30. The second flick finds no page after
  // B and stays there.
  for (int flick = 0; flick < 2; ++flick) Drag({0, 0}, {-100, 0}, 2);
  RunFor(2);
  EXPECT_EQ(pages->currentPage(), 1);
  EXPECT_EQ(pages->content()->anchoredPosition().x, -800);
}

TEST_F(UiTest, SlidersAndTogglesFollowTheFinger) {
  const Ref<Object> root = Screen(R"(
    {name: S, UiRect: {size: [400, 100]}, Slider: {max: 8, interactable: true}},
    {name: T, UiRect: {at: [0, 300], size: 100}, Toggle: {onLook: Mark}, children: [{name: Mark}]})");
  const Ref<Slider> slider = root->At<Slider>("S");
  // From the left edge at -200 to 100 is 300 of 400 units, so the value is 8 * 0.75 = 6. The
  // finger has left the slider upwards by then and still leads it.
  Drag({-150, 0}, {100, 200}, 2);
  EXPECT_EQ(slider->value(), 6);
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->value(), 5);

  EXPECT_FALSE(root->At("T/Mark")->activeSelf());
  Tap({0, 300});
  EXPECT_TRUE(root->At("T/Mark")->activeSelf());
}

TEST_F(UiTest, DrawsAreMergedOnlyWhereNothingOverlaps) {
  const Ref<Object> root = Screen(R"(
    {for: i, count: 4, name: Cell$i, UiRect: {at: [0, $(i * 200)], size: 100}, Image: {},
     children: [{name: Glow, Image: {additive: true}}]})");
  const auto draws = [] {
    DrawList list;
    ui::PaintCanvases(list);
    return list.commands().size();
  };
  EXPECT_EQ(draws(), 2);
  root->At("Cell3")->SetLocalPosition(Vec3(0));
  // Apart, the four images make one draw and their glows another. Once Cell3 lies on Cell0, its
  // image has to come after Cell0's glow, which splits each kind in two.
  EXPECT_EQ(draws(), 4);
}

// A picture out of sight is not painted, so its pixels are not unpacked; text may spill past its
// rectangle, so it is always painted.
TEST_F(UiTest, OnlyPicturesInSightArePainted) {
  // The canvas ends at 540. Edge starts at 530, and Turned reaches 529 with its corner, as half
  // its diagonal is 71, while Unturned starts at 550. Hidden is on screen but outside its window's
  // mask.
  const Ref<Object> root = Screen(R"(
    {name: Shown, UiRect: {size: 100}, Image: {sprite: Common/coin}},
    {name: Edge, UiRect: {at: [580, 0], size: 100}, Image: {sprite: Common/coin}},
    {name: Away, UiRect: {at: [2000, 0], size: 100}, Image: {sprite: Common/coin}},
    {name: Turned, UiRect: {at: [600, 0], size: 100}, rotation: [0, 0, 45], Image: {}},
    {name: Unturned, UiRect: {at: [600, 0], size: 100}, Image: {}},
    {name: Words, UiRect: {at: [2000, 0], size: 100}, Text: {text: A}},
    {name: Window, UiRect: {size: 100}, RectMask: {},
     children: [{name: Hidden, UiRect: {at: [0, 300], size: 100}, Image: {}}]})");
  std::set<std::string> painted;
  for (Graphic* graphic : root->GetAllInChildren<Graphic>()) {
    graphic->onPainted.Add(graphic,
                           [&painted, graphic](auto) { painted.insert(graphic->object()->name); });
  }
  DrawList list;
  ui::PaintCanvases(list);
  EXPECT_EQ(painted, (std::set<std::string>{"Shown", "Edge", "Turned", "Words"}));
}

TEST(InputTest, ChangesWithinOneFrameAreSeenOneAfterAnother) {
  input::BeginFrame();
  // Three changes arrive before the next frame, and going from left to right ends one touch and
  // begins another. Each phase gets a frame of its own, so a reader that looks once a frame sees
  // them all.
  input::Steer(SteerSide::Left);
  input::Steer(SteerSide::Right);
  input::Steer(SteerSide::None);
  using enum TouchPhase;
  for (const auto& [phase, left] :
       {std::pair{Began, true}, {Ended, true}, {Began, false}, {Ended, false}}) {
    input::BeginFrame();
    ASSERT_EQ(input::Touches().size(), 1);
    EXPECT_EQ(input::Touches()[0].phase, phase);
    EXPECT_EQ(input::PointerPosition().x < Display::width() / 2, left);
  }
  input::BeginFrame();
  EXPECT_TRUE(input::Touches().empty());
}

TEST(TextLayoutTest, BreaksLinesAndReadsTags) {
  // A width of 41 holds four signs of 10. A closing mark may not begin a line, nor an opening one
  // end it, and a number stays whole, so the break comes earlier. At size 30, 10 + 30 still fits.
  // A less-than sign that opens no tag is kept, and a broken byte becomes U+FFFD.
  const std::pair<const char*, std::u32string> cases[] = {
      {"一二三四五", U"一二三四|五"},
      {"一二三四。五", U"一二三|四。五"},
      {"一二三（四）", U"一二三|（四）"},
      {"一二三1000", U"一二三|1000"},
      {"一\n二", U"一 |二"},
      {"<color=red>一</color><size=30>二三</size>", U"一二|三"},
      {"1<2\xff", U"1<2\ufffd"},
  };
  for (const auto& [markup, expected] : cases) {
    std::u32string lines;
    float baseline = 0;
    for (const PlacedGlyph& glyph : LayOutText(markup, {.size = 10, .maxWidth = 41}).glyphs) {
      if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y && !lines.empty()) lines += U'|';
      lines += glyph.code;
    }
    EXPECT_EQ(lines, expected) << markup;
  }
}

}  // namespace
}  // namespace lumora
