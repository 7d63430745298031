/*
 * Works out UI rectangles from the parent's rectangle, the anchors, the pivot and sizeDelta_, and
 * keeps local positions in step with them. Rectangles are not stored: Of and rect() climb the
 * parents at each call, while a realign hands each rectangle down to the children. anchorPoint_
 * holds the parent's point that the local position was last aligned to, and the anchored position
 * is the difference between the two. A change of size, pivot or anchors must therefore be followed
 * by RealignTree.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_space.h"

namespace lumora {
namespace {

constexpr std::pair<std::string_view, Vec4> kSpots[] = {
    {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},      {"bottom", {.5, 0, .5, 0}},
    {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},    {"topLeft", {0, 1, 0, 1}},
    {"topRight", {1, 1, 1, 1}},   {"bottomLeft", {0, 0, 0, 0}}, {"bottomRight", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},       {"fillX", {0, .5, 1, .5}},    {"fillY", {.5, 0, .5, 1}},
    {"fillTop", {0, 1, 1, 1}},    {"fillBottom", {0, 0, 1, 0}}, {"fillLeft", {0, 0, 0, 1}},
    {"fillRight", {1, 0, 1, 1}}};

Vec4 NamedSpot(const Node& name) {
  for (const auto& [known, corners] : kSpots) {
    if (known == name.Text()) return corners;
  }
  name.Fail(fmt::format("no anchor is called '{}'", name.Text()));
}

void RealignBelow(Object& object, const Rect& rect) {
  for (Object* child : object.children()) {
    UiRect* own = child->Get<UiRect>();
    RealignBelow(*child, own ? own->Realign(rect) : UiRect::Of(*child));
  }
}

}  // namespace

LUMORA_COMPONENT(UiRect);

void UiRect::Spot::Read(const Node& node) {
  // A pair serves as both corners, so [0.5, 1] means the same as "top".
  const Vec4 corners = node.IsScalar()    ? NamedSpot(node)
                       : node.size() == 2 ? Vec4(node.ToVec2(), node.ToVec2())
                                          : node.ToVec4();
  span = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void UiRect::Describe(Fields& f) {
  f("anchor", anchors_)("pivot", pivot_)("size", sizeDelta_)("at", at_)("inset", inset_);
  f("anchorPoint", anchorPoint_);
}

void UiRect::OnLoaded() {
  if (const std::optional<Vec4> inset = std::exchange(inset_, {})) {
    // Insets [10, 20, 30, 40] give low (10, 40) and high (30, 20), so sizeDelta_ becomes (-40,
    // -60). With the pivot at the middle, the position is (10, 40) + (-20, -30) = (-10, 10).
    const Vec2 low{inset->x, inset->w}, high{inset->z, inset->y};  // Left, top, right, bottom.
    // An inset needs a span to cut into, so anchors that are a single point become the whole
    // parent.
    if (anchors().size() == Vec2(0)) anchors_.span = {Vec2(0), Vec2(1)};
    sizeDelta_ = -low - high;
    at_ = at_.value_or(Vec2(0)) + low + sizeDelta_ * pivot();
  }
  // With anchorPoint_ at its default of zero, this leaves the bare offset in the local position;
  // Realign then adds the real anchor point.
  if (const std::optional<Vec2> at = std::exchange(at_, {})) SetAnchoredPosition(*at);
  Realign(ParentRect());
}

void UiRect::OnParentChanged(bool keptWorldPlace) {
  // An object that kept its world place must not move, so its anchored position changes instead.
  // Otherwise the anchored position holds and the realign moves the object.
  if (keptWorldPlace) anchorPoint_ = AnchorPointIn(ParentRect());
  RealignTree(*object());
}

Vec2 UiRect::anchoredPosition() const { return Vec2(object()->localPosition()) - anchorPoint_; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  object()->SetLocalPosition({anchorPoint_ + position, object()->localPosition().z});
}

Vec2 UiRect::size() const { return ParentRect().size() * anchors().size() + sizeDelta_; }

// The reverse of size(): in a parent 200 wide, with anchors from 0 to 1, a width of 150 gives a
// delta of -50.
void UiRect::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().size() * anchors().size()); }

void UiRect::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta_, delta) != delta) RealignTree(*object());
}

void UiRect::SetPivot(Vec2 pivot) {
  pivot_.span = {pivot, pivot};
  RealignTree(*object());
}

void UiRect::SetAnchors(Rect anchors) {
  anchors_.span = anchors;
  RealignTree(*object());
}

Rect UiRect::Of(const Object& object) {
  if (const UiRect* own = object.Get<UiRect>()) return own->rect();
  const Canvas* canvas = object.Get<Canvas>();
  const Vec2 size = canvas            ? canvas->size()
                    : object.parent() ? Of(*object.parent()).size()
                                      : ui::ScreenSize();
  return Rect::Centered(size);
}

void UiRect::RealignTree(Object& root) {
  UiRect* own = root.Get<UiRect>();
  RealignBelow(root, own ? own->Realign(own->ParentRect()) : Of(root));
}

Rect UiRect::Realign(const Rect& parent) {
  const Vec2 point = AnchorPointIn(parent);
  if (point != anchorPoint_) {
    // Must be read before anchorPoint_ changes, since it is measured from the old point.
    const Vec2 anchored = anchoredPosition();
    anchorPoint_ = point;
    SetAnchoredPosition(anchored);
  }
  return Within(parent);
}

Rect UiRect::ParentRect() const {
  const Object* parent = object()->parent();
  return parent ? Of(*parent) : Rect::Centered(ui::ScreenSize());
}

Rect UiRect::Within(const Rect& parent) const {
  const Vec2 size = parent.size() * anchors().size() + sizeDelta_;
  // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * pivot(), size * (1.f - pivot())};
}

Vec2 UiRect::AnchorPointIn(const Rect& parent) const { return parent.At(anchors().At(pivot())); }

}  // namespace lumora
