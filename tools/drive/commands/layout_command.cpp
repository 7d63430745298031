// Finds what can be told to be wrong with a screen without looking at it.
#include <regex>

#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"

namespace lumora {
namespace {

// In canvas units, with a little allowed for things that pulse.
constexpr float kSmallestText = 30 * 0.96f;
constexpr float kSmallestControl = 96 * 0.96f;
constexpr float kFaintestShown = 0.3f;
// The share of a line's height that is leading.
constexpr float kLeading = 0.3f;
constexpr std::string_view kMainAction = "button_jade";

Rect Screen() { return {Vec2(0), Vec2(Display::width(), Display::height())}; }

// One pixel of slack on each side keeps rounding from counting as sticking out.
bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min - 1.f, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max + 1.f));
}

// What lies above the last page or dimming sheet, which is all that the player can read and reach.
std::vector<ui::Shown> Foreground() {
  // Items come from back to front. Each one that blocks presses and covers the whole screen throws
  // away what was gathered before it, then joins the list itself unless it is too faint. The test
  // for hiding comes first, so even an almost invisible sheet hides what lies under it.
  std::vector<ui::Shown> items;
  for (const ui::Shown& item : ui::CollectShown()) {
    const bool hides = item.graphic && item.graphic->blocks && item.blocks &&
                       Encloses(item.ScreenBounds(), Screen());
    if (hides) items.clear();
    if (item.alpha >= kFaintestShown) items.push_back(item);
  }
  return items;
}

class LayoutCheck {
 public:
  Json Run() {
    for (const ui::Shown& item : Foreground()) {
      const bool scrolls = item.object->GetInParent<ScrollView>();
      // What is cut off by the edge of a list can still be scrolled into view, so it is no fault.
      if (scrolls && !Encloses(item.clip, item.ScreenBounds())) continue;
      Text* text = item.object->Get<Text>();
      if (text && item.graphic == text) CheckText(item, *text);
      if (item.handler) CheckControl(item);
      const Image* image = item.object->Get<Image>();
      if (image && item.graphic == image) CheckImage(item, *image);
    }
    return faults_;
  }

 private:
  void Report(const ui::Shown& item, std::string_view fault) {
    faults_.Add(fmt::format("{} {}", item.object->Path(), fault));
  }

  void CheckText(const ui::Shown& item, Text& text) {
    if (text.text.empty() || text.color.a < kFaintestShown) return;
    // After the tags are gone, these are signs of text that was never filled in: three Latin
    // letters or underscores in a row, a brace, a backslash followed by n, or a number such as
    // 1e+06. "<b>12</b>" passes as "12", and so does "LV".
    static const std::regex tags("<[^>]*>"), unwritten(R"([A-Za-z_]{3,}|[{}]|\\n|\de\+)");
    if (std::regex_search(std::regex_replace(text.text, tags, ""), unwritten)) {
      Report(item, fmt::format("reads '{}'", text.text));
    }

    const Vec2 wanted = text.PreferredSize();
    const Vec2 room = item.rect.size();
    const bool oneLine = wanted.y < 2 * text.size;
    // Wrapped text gives way on both axes at once.
    const float byHeight = oneLine ? 1 : std::pow(room.y / wanted.y, text.wrap ? 0.5f : 1.f);
    const float shrunk = text.shrink ? std::min({1.f, room.x / wanted.x, byHeight}) : 1;
    // The length of the transform's vertical column is the scale on the screen, so the scaling of
    // parents counts too. Dividing by the pixels per unit makes the limit the same at any
    // resolution.
    const float units =
        text.size * shrunk * glm::length(item.toScreen.linear[1]) / ui::PixelsPerUnit();
    if (units < kSmallestText) Report(item, fmt::format("shows '{}' at {:.0f}", text.text, units));

    // The alignments count 0, 1, 2 and become 0, 0.5 and 1. The same share is taken of the room
    // and of the text: a centred text 100 wide in a room from 0 to 300 starts at 150 - 50 = 100.
    const Vec2 alignment{int(text.align) / 2.f, int(text.verticalAlign) / 2.f};
    const Vec2 corner = item.rect.At(alignment) - wanted * shrunk * alignment;
    const Vec2 leading{0, text.size * kLeading};
    ui::Shown ink = item;
    ink.rect = {corner + leading, corner + wanted * shrunk - leading};
    const Rect bounds = ink.ScreenBounds();
    if (!Encloses(Screen(), bounds)) Report(item, "is off the screen");
    // Only texts that came earlier are compared, so a pair is reported once, under the later one.
    for (const ui::Shown& other : inks_) {
      if (bounds.Overlaps(other.ScreenBounds())) Report(item, "overlaps " + other.object->Path());
    }
    inks_.push_back(ink);
  }

  void CheckControl(const ui::Shown& item) {
    const Rect bounds = item.ScreenBounds();
    const Vec2 units = bounds.size() / ui::PixelsPerUnit();
    if (std::min(units.x, units.y) < kSmallestControl) {
      Report(item, fmt::format("is only {:.0f}x{:.0f}", units.x, units.y));
    }
    // Lists and sheets have other controls all over them.
    if (bounds.size().x > Screen().size().x * 0.75f) return;
    // A press that lands on something inside the control still counts as reaching it. Where
    // nothing at all takes the press, no fault is reported.
    const Object* target = ui::PressTargetAt(bounds.center());
    if (!Screen().Contains(bounds.center())) {
      Report(item, "is off the screen");
    } else if (target && !target->IsWithin(item.object)) {
      Report(item, "is covered by " + target->Path());
    }
  }

  void CheckImage(const ui::Shown& item, const Image& image) {
    // A picture may be laid over a text in order to replace it.
    std::erase_if(inks_, [&](const ui::Shown& ink) {
      // Only a fully opaque image drawn later takes a text out of the comparison; the texts that
      // follow it may then stand in the same place.
      return image.color.a == 1 && Encloses(item.ScreenBounds(), ink.ScreenBounds());
    });
    // An image without a sprite but with a colour of its own passes as a plain coloured area.
    if (!image.sprite && image.color == Color()) Report(item, "has no sprite");
    // The increment stands last, so greyed buttons and other sprites are not counted. The first
    // main action passes and each further one is reported.
    if (image.sprite && image.sprite->name == kMainAction && !item.grey && !image.grey &&
        ++mainActions_ > 1) {
      Report(item, "is a second main action");
    }
  }

  Json faults_ = Json::Array();
  // The inked areas of the texts so far that no opaque image has covered.
  std::vector<ui::Shown> inks_;
  int mainActions_ = 0;
};

Json LayoutCommand(Driver&, Arguments&) { return Json::Object({{"faults", LayoutCheck().Run()}}); }

LUMORA_DRIVE_COMMAND("layout", LayoutCommand);

}  // namespace
}  // namespace lumora
