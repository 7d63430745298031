/*
 * Paints the listed graphics and gathers them into batches that share a draw state. PaintShown
 * takes the items of CollectShown in drawing order and lets each graphic paint into a scratch list
 * in its own units. Place then turns the vertices into pixels and adds them to a batch, and
 * PaintCanvases passes the batches on in the order they were begun.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/render.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_sheet.h"

namespace lumora::ui {
namespace {

constexpr float kInvisible = 1 / 255.f;
constexpr int kStencilValues = 255;

struct Batch {
  DrawState state;
  // The bounds of each addition rather than their union, so that a batch of scattered items does
  // not block joins in the gaps between them.
  std::vector<Rect> covered;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
};

// Joins the latest batch of the same state, unless something that it overlaps lies in between.
Batch& BatchFor(std::vector<Batch>& batches, const DrawState& state, const Rect& bounds) {
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    // Equal state is tested before overlap: inside a batch later indices draw later, so items that
    // overlap there keep their order.
    if (batch->state == state) return *batch;
    if (std::ranges::any_of(batch->covered, [&](const Rect& r) { return r.Overlaps(bounds); }))
      break;
  }
  return batches.emplace_back(state);
}

DrawState Inherit(DrawState state, const Shown& item, const Rect& bounds) {
  state.grey |= item.grey;
  // A scissor is set only where the clip really cuts the item. Otherwise it would make the state
  // differ and split batches for nothing.
  if (item.clip.size() != Display::size() && item.clip.Intersection(bounds) != bounds) {
    const glm::ivec2 low = glm::round(item.clip.min), high = glm::round(item.clip.max);
    state.scissor = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
  }
  if (item.mask > 0) {
    // Masks 1 to 255 keep their number and 256 starts again at 1, so 0 never comes out.
    state.stencilReference = (item.mask - 1) % kStencilValues + 1;
    state.stencil = item.isMaskShape            ? Stencil::Write
                    : item.graphic->outsideMask ? Stencil::NotEqual
                                                : Stencil::Equal;
  }
  return state;
}

// Whether it is one upright rectangle that hides all that is on the screen.
bool IsBackdrop(const DrawState& state, std::span<const DrawVertex> corners, const Rect& bounds) {
  constexpr float kRounding = 0.25f;  // In pixels.
  const Rect screen{Vec2(kRounding), Display::size() - kRounding};
  if (corners.size() != 4 || bounds.Intersection(screen) != screen) return false;
  // A tilted rectangle can have bounds that cover the screen and still leave corners bare, so its
  // first side must be vertical.
  const Vec3 side = corners[1].position - corners[0].position;
  return state.blend == Blend::Alpha && state.stencil == Stencil::Off && !state.scissor &&
         std::abs(side.x) < kRounding &&
         std::ranges::all_of(corners, [](const DrawVertex& v) { return v.color.a >= 1; }) &&
         (!state.texture ||
          sprite_sheet::IsSolid(state.texture, (corners[0].uv + corners[2].uv) / 2.f));
}

void Place(const Shown& item, const DrawList& painted, std::vector<Batch>& batches) {
  std::vector<DrawVertex> vertices = painted.vertices();
  // Starts inside out, so that the first Union leaves just that vertex's point.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (DrawVertex& vertex : vertices) {
    const Vec2 pixel = item.toScreen(vertex.position);
    vertex.position = {pixel, 0};
    if (!item.isMaskShape) vertex.color.a *= item.alpha;
    bounds = bounds.Union({pixel, pixel});
  }
  if (!bounds.Overlaps(item.clip)) return;

  for (const DrawList::Command& command : painted.commands()) {
    const auto indices =
        std::span(painted.indices()).subspan(command.firstIndex, command.indexCount);
    // Needs a command with at least one index. The vertices from the lowest to the highest index
    // are copied as one run.
    const auto [first, last] = std::ranges::minmax(indices);
    DrawState state = Inherit(command.state, item, bounds);
    if (IsBackdrop(state, vertices, bounds)) {
      // What was drawn before is hidden now, but the mask shapes must stay, as later items may
      // still test against them.
      std::erase_if(batches, [](const Batch& old) { return old.state.stencil != Stencil::Write; });
      state.blend = Blend::Opaque;
      render::NoteScreenCovered();
    }
    Batch& batch = BatchFor(batches, state, bounds);
    // With 10 vertices in the batch and a first of 4, index 5 becomes 11. This must come before
    // the insert, which changes the size.
    for (uint32_t index : indices) batch.indices.push_back(batch.vertices.size() + index - first);
    batch.vertices.insert(batch.vertices.end(), &vertices[first], &vertices[last] + 1);
    // The bounds of the whole graphic, even for one command of several: too large can only cost a
    // join, never the order.
    batch.covered.push_back(bounds);
  }
}

std::vector<Batch> PaintShown() {
  std::vector<Batch> batches;
  DrawList painted;
  for (const Shown& item : CollectShown()) {
    const float pixelsPerUnit = glm::length(item.toScreen.linear[1]);
    // Items without a graphic are listed for their pointer handler alone.
    if (!item.graphic || item.alpha < kInvisible || pixelsPerUnit == 0) continue;
    // Its sprite would be readied for nothing: a list scrolled far off, the pages of a map.
    if (item.graphic->StaysInRect() && !item.ScreenBounds().Overlaps(item.clip)) continue;
    painted.Clear();
    Guarded([&] { item.graphic->Paint(painted, item.rect, pixelsPerUnit); });
    // Hears the vertices in the graphic's own units, as Place converts a copy.
    item.graphic->onPainted(painted.vertices());
    Place(item, painted, batches);
  }
  return batches;
}

}  // namespace

void PaintCanvases(DrawList& list) {
  std::vector<Batch> batches;
  // Assigned whole rather than appended to, so a repeated call would replace the batches and not
  // double them.
  sprite_sheet::Paint([&] { batches = PaintShown(); });
  for (const Batch& batch : batches) list.Add(batch.state, batch.vertices, batch.indices);
}

}  // namespace lumora::ui
