// Fingers, and the list of what they could touch.
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"

namespace lumora {
namespace {

// Taps and drags use this finger, which is also the one that "press 0" holds down.
constexpr int kFinger = 0;
constexpr int kFingers = 10;
constexpr float kFaintestShown = 0.02f;

// Scripts count y from the top and the input counts it from the bottom: at a height of 1000, a y
// of 100 becomes 900. x is read in a statement of its own because the order in which arguments of
// a call are evaluated is not fixed.
Vec2 ReadPoint(Arguments& arguments) {
  const double x = arguments.Number();
  return Vec2(x, Display::height() - arguments.Number());
}

// The step in between lets the game see the finger down for a frame; the last one lets it act on
// the release.
void TapAt(Driver& driver, Vec2 point) {
  input::Press(kFinger, point);
  driver.Step();
  input::Release(kFinger);
  driver.Step();
}

// Topmost first. Paths that end in whole names win over those that end in a part of one.
std::vector<Object*> ShownObjectsAt(const std::string& end) {
  std::vector<Object*> whole, partial;
  for (const ui::Shown& item : ui::CollectShown()) {
    const std::string path = "/" + item.object->Path();
    if (!path.ends_with(end)) continue;
    // With "Play" as the end, "/Menu/Play" is a whole match and "/Menu/ButtonPlay" a partial one.
    // The slash put before each path lets an object at the root match whole too. Inserting at the
    // front turns the order from back to front round.
    auto& found = end.starts_with('/') || path.ends_with("/" + end) ? whole : partial;
    if (std::ranges::count(found, item.object) == 0) found.insert(found.begin(), item.object);
  }
  return whole.empty() ? partial : whole;
}

Vec2 MiddleOf(const Object& object) {
  return ui::WorldToScreen(object.TransformPoint({UiRect::Of(object).center(), 0}));
}

// Goes through the matches from the topmost down and taps the first that a press on its middle
// would really reach, so covered objects are not tapped by mistake. If none can be reached, the
// fault tells what was in the way of the last one tried.
Json TapCommand(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Rest();
  std::string failure = fmt::format("nothing shown has a path ending in '{}'", path);
  for (const Object* object : ShownObjectsAt(path)) {
    const Vec2 middle = MiddleOf(*object);
    // The hit is whatever lies on top at that point, while the target is what would handle the
    // press. Without a target only the hit object itself counts.
    const Object* hit = ui::HitTest(middle);
    const Object* target = ui::PressTargetAt(middle);
    // A button's label stands for the button.
    if (target ? object->IsWithin(target) : hit == object) {
      TapAt(driver, middle);
      return {};
    }
    failure = fmt::format("a press on '{}' would reach {}", object->Path(),
                          hit ? "'" + (target ? target : hit)->Path() + "'" : "nothing");
  }
  throw Fault(failure);
}

Json TapAtCommand(Driver& driver, Arguments& arguments) {
  TapAt(driver, ReadPoint(arguments));
  return {};
}

Json DragCommand(Driver& driver, Arguments& arguments) {
  const Vec2 from = ReadPoint(arguments);
  const Vec2 to = ReadPoint(arguments);
  // There is at least one move, so a drag of 0 seconds still gets to its end.
  const int64_t frames = std::max(1.0, std::round(arguments.Seconds() / Driver::kFrameSeconds));
  input::Press(kFinger, from);
  driver.Step();
  for (int64_t frame = 1; frame <= frames; ++frame) {
    // In the last frame the share is exactly 1, so the finger is at its goal before it is lifted.
    input::Move(kFinger, Lerp(from, to, float(frame) / frames));
    driver.Step();
  }
  input::Release(kFinger);
  driver.Step();
  return {};
}

int ReadFinger(Arguments& arguments) {
  const double finger = arguments.Number();
  if (finger < 0 || finger >= kFingers) throw Fault("there is no such finger");
  return int(finger);
}

// No frame is played here, so several fingers can go down before the same step. The finger is read
// ahead of the point, as it comes first in the command.
Json PressCommand(Driver&, Arguments& arguments) {
  const int finger = ReadFinger(arguments);
  input::Press(finger, ReadPoint(arguments));
  return {};
}

Json LiftCommand(Driver&, Arguments& arguments) {
  input::Release(ReadFinger(arguments));
  return {};
}

Json HoldCommand(Driver&, Arguments& arguments) {
  const std::string side = arguments.Word();
  if (side != "left" && side != "right") throw Fault("hold left or right");
  // The steering stays on over the following commands until "release" clears it.
  input::Steer(side == "left" ? SteerSide::Left : SteerSide::Right);
  return {};
}

Json ReleaseCommand(Driver&, Arguments&) {
  input::Steer(SteerSide::None);
  return {};
}

Json UiCommand(Driver&, Arguments&) {
  Json items = Json::Array();
  std::vector<const Object*> listed;
  for (const ui::Shown& item : ui::CollectShown()) {
    const Text* text = item.object->Get<Text>();
    const bool reads = text && item.graphic == text && !text->text.empty() &&
                       item.alpha * text->color.a >= kFaintestShown;
    const Rect bounds = item.ScreenBounds();
    const bool inView = bounds.Overlaps(item.clip);
    // Listed are texts that can be read and things that handle presses, if they are at least
    // partly in view. An object may be shown as several items but is listed once.
    if (!(reads || item.handler) || !inView || std::ranges::count(listed, item.object) > 0)
      continue;
    listed.push_back(item.object);
    // The corner is the upper left one with y counted downwards, as "tapat" takes it: at a height
    // of 1000, an upper edge at 900 is given as 100.
    const glm::ivec2 corner = glm::round(Vec2(bounds.min.x, Display::height() - bounds.max.y));
    const glm::ivec2 size = glm::round(bounds.size());
    // A control whose middle is covered is still listed, but not as tappable.
    const bool tappable = item.handler && ui::PressTargetAt(bounds.center()) == item.object;
    items.Add(Json::Object({{"path", item.object->Path()},
                            {"text", text ? text->text : ""},
                            {"rect", Json::Array({corner.x, corner.y, size.x, size.y})},
                            {"tappable", tappable}}));
  }
  return Json::Object({{"items", items}});
}

LUMORA_DRIVE_COMMAND("tap", TapCommand);
LUMORA_DRIVE_COMMAND("tapat", TapAtCommand);
LUMORA_DRIVE_COMMAND("drag", DragCommand);
LUMORA_DRIVE_COMMAND("press", PressCommand);
LUMORA_DRIVE_COMMAND("lift", LiftCommand);
LUMORA_DRIVE_COMMAND("hold", HoldCommand);
LUMORA_DRIVE_COMMAND("release", ReleaseCommand);
LUMORA_DRIVE_COMMAND("ui", UiCommand);

}  // namespace
}  // namespace lumora
