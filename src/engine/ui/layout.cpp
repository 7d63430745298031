/*
 * Arranges rows, columns, grids and fitted text from a shared list of enabled layouts, sorted so
 * that inner ones settle before outer ones measure them. A group's Arrange collects its Items,
 * adds up the block they need, lets PlaceBlock fit the container and find the block's top left
 * corner, then moves the children by CenterAt. Positions are in the container's own space, with y
 * pointing up.
 */
#include "engine/ui/layout.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr Vec2 kReadingOrder{1, -1};

struct Entry {
  Ref<Layout> layout;
  int depth;
};
std::vector<Entry> layouts;  // Deepest first.

void Resize(UiRect* rect, int axis, float length) {
  if (!rect) return;
  Vec2 size = rect->size();
  size[axis] = length;
  rect->SetSize(size);
}

}  // namespace

LUMORA_COMPONENT(FitText);
LUMORA_COMPONENT(Row);
LUMORA_COMPONENT(Column);
LUMORA_COMPONENT(Grid);

void Layout::OnEnable() {
  int depth = 0;
  for (const Object* at = object(); at; at = at->parent()) ++depth;
  // Equal depths keep the order in which they were enabled, as upper_bound lands after them.
  layouts.insert(std::ranges::upper_bound(layouts, depth, std::greater(), &Entry::depth),
                 {this, depth});
}

void Layout::OnDisable() {
  std::erase_if(layouts, [&](const Entry& entry) { return !entry.layout || entry.layout == this; });
}

void Layout::ArrangeAll() {
  // Arrange must not enable or disable a layout, which would change the vector during the walk.
  for (const Entry& entry : layouts) Guarded([&] { entry.layout->Arrange(); });
}

void FitText::Describe(Fields& f) { f("most", most); }

void FitText::Arrange() {
  const Ref<Text> text = object()->Get<Text>();
  const int axis = text->wrap ? 1 : 0;
  Resize(object()->Get<UiRect>(), axis, std::min(most, text->PreferredSize()[axis]));
}

void LayoutGroup::Describe(Fields& f) {
  f("spacing", spacing)("padding", padding)("align", align)("fit", fit);
}

std::vector<UiRect*> LayoutGroup::Items() const {
  std::vector<UiRect*> items;
  for (const Object* child : object()->children()) {
    UiRect* rect = child->activeSelf() ? child->Get<UiRect>() : nullptr;
    // One that stretches both ways is a background.
    if (rect && rect->anchors().empty()) items.push_back(rect);
  }
  return items;
}

Vec2 LayoutGroup::PlaceBlock(Vec2 size, int axis) {
  const Vec2 low{padding.x, padding.w}, high{padding.z, padding.y};
  // Fitting comes first, so that the rectangle read below already has the new length.
  if (fit) Resize(object()->Get<UiRect>(), axis, (size + low + high)[axis]);
  const Rect rect = UiRect::Of(*object());
  const Rect inner{rect.min + low, rect.max - high};
  return inner.At(align) - size * align + Vec2(0, size.y);
}

void LayoutGroup::CenterAt(UiRect& item, Vec2 point) {
  // The position is that of the object's origin, so the centre's distance from it is taken off.
  item.object()->SetLocalPosition({point - item.rect().center(), 0});
}

void LayoutGroup::ArrangeLine(int axis) {
  const int across = 1 - axis;
  const std::vector<UiRect*> items = Items();
  Vec2 block{0};
  for (const UiRect* item : items) {
    block[axis] += item->size()[axis] + (item == items.front() ? 0 : spacing[axis]);
    block[across] = std::max(block[across], item->size()[across]);
  }
  const Vec2 topLeft = PlaceBlock(block, axis);
  const Vec2 bottomLeft = topLeft - Vec2(0, block.y);
  float along = 0;
  for (UiRect* item : items) {
    const Vec2 size = item->size();
    Vec2 middle = bottomLeft + (block - size) * align + size / 2.f;
    // Overwrites the aligned value along the line; the other axis keeps it. The -1 in
    // kReadingOrder makes a column run down.
    middle[axis] = topLeft[axis] + (along + size[axis] / 2) * kReadingOrder[axis];
    CenterAt(*item, middle);
    along += size[axis] + spacing[axis];
  }
}

void Grid::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("columns", columns)("cell", cell);
}

void Grid::Arrange() {
  LUMORA_ASSERT(columns > 0);
  const std::vector<UiRect*> items = Items();
  const int count = items.size();
  const Vec2 pitch = cell + spacing;
  // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  // The last cell has no gap after it, hence the minus. With no items there are 0 rows, and the
  // height could fall below 0.
  const Vec2 topLeft = PlaceBlock(glm::max(cells * pitch - spacing, 0.f), 1);
  for (int i = 0; i < count; ++i) {
    CenterAt(*items[i],
             topLeft + (Vec2(i % columns, i / columns) * pitch + cell / 2.f) * kReadingOrder);
  }
}

}  // namespace lumora
