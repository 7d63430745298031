/*
 * Paints a sprite or a plain colour in one of four ways, which Paint tries in order: cropped to
 * cover, a round sector, nine slices, or a plain quad. The first match wins, so `cover` ignores a
 * partial `fillAmount`, and a partial round fill stretches the borders instead of slicing. The
 * straight fills share FilledPart, and BorderScale serves both the scale given to Prepare and the
 * slices.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr int kSectorsInTurn = 8;  // Their edges pass through the rectangle's corners.

Rect Part(const Rect& whole, const Rect& fractions) {
  return {whole.At(fractions.min), whole.At(fractions.max)};
}

// The largest rectangle of this shape that fits, centred. A shape of 50 by 50 in a rectangle of
// 200 by 100 has ratios 4 and 2, so it becomes 100 by 100.
Rect FitAspect(const Rect& rect, Vec2 shape) {
  const Vec2 ratio = rect.size() / shape;
  const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.f;
  return {rect.center() - half, rect.center() + half};
}

}  // namespace

LUMORA_COMPONENT(Image);

void Image::Describe(Fields& f) {
  Graphic::Describe(f);
  f("sprite", sprite)("fill", fill)("fillAmount", fillAmount)("keepAspect", keepAspect);
  f("cover", cover)("borderScale", borderScale)("additive", additive)("native", native_);
}

void Image::OnLoaded() {
  // Cleared as it is read, so that one request sizes the object once.
  if (std::exchange(native_, false)) SetNativeSize();
}

void Image::SetNativeSize() {
  UiRect* rect = object()->Get<UiRect>();
  if (sprite && rect) rect->SetSize(sprite->size);
}

void Image::Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) {
  if (fillAmount <= 0 || color.a <= 0 || rect.empty()) return;
  DrawState state{.blend = additive ? Blend::Additive : Blend::Alpha};
  const Rect area = keepAspect && sprite ? FitAspect(rect, sprite->size) : rect;
  const bool sliced = sprite && !cover && sprite->border != Vec4(0);
  if (sprite) {
    const Vec2 stretch = area.size() / sprite->size;
    const float scale = sliced ? BorderScale(area) : std::max(stretch.x, stretch.y);
    state.texture = sprite->Prepare(pixelsPerUnit * scale);
  }
  if (cover && sprite) {
    // The roles are swapped: the rectangle's shape is fitted into the sprite. A sprite of 200 by
    // 100 in a square shows its x fractions from 0.25 to 0.75.
    const Rect shown = FitAspect({Vec2(0), sprite->size}, rect.size());
    AddRect(list, state, rect, Part(uv(), {shown.min / sprite->size, shown.max / sprite->size}),
            color);
  } else if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
    PaintSector(list, state, area);
  } else if (sliced) {
    PaintSliced(list, state, Part(area, FilledPart()));  // So a bar keeps both its round ends.
  } else {
    // The same fractions cut the area and the uv, so a partial fill reveals the picture rather
    // than squeezes it.
    AddRect(list, state, Part(area, FilledPart()), Part(uv(), FilledPart()), color);
  }
}

Rect Image::FilledPart() const {
  const float amount = Clamp01(fillAmount);
  switch (fill) {
    case Fill::Left:
      return {{1 - amount, 0}, {1, 1}};
    case Fill::Up:
      return {{0, 0}, {1, amount}};
    case Fill::Down:
      return {{0, 1 - amount}, {1, 1}};
    // The round fills get here only at 1 or more, and so show whole.
    default:
      return {{0, 0}, {amount, 1}};
  }
}

float Image::BorderScale(const Rect& rect) const {
  const Vec2 both{sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w};
  // Borders on one axis only are end caps, which grow with the other axis to keep their shape.
  float scale = borderScale;
  if (both.y == 0) scale = rect.size().y / sprite->size.y;
  if (both.x == 0) scale = rect.size().x / sprite->size.x;
  for (int axis = 0; axis < 2; ++axis) {
    // Keeps opposite borders from overlapping: two of 30 in a width of 40 are scaled by at most
    // 0.67.
    if (both[axis] > 0) scale = std::min(scale, rect.size()[axis] / both[axis]);
  }
  return scale;
}

void Image::PaintSliced(DrawList& list, const DrawState& state, const Rect& rect) const {
  const Vec2 low{sprite->border.x, sprite->border.w}, high{sprite->border.z, sprite->border.y};
  const float scale = BorderScale(rect);
  const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 from[] = {sprite->uv.min, sprite->uv.At(low / sprite->size),
                       sprite->uv.At(1.f - high / sprite->size), sprite->uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddRect(list, state, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
              {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}}, color);
    }
  }
}

void Image::PaintSector(DrawList& list, const DrawState& state, const Rect& rect) const {
  const auto vertex = [&](Vec2 fraction) {
    return DrawVertex{{rect.At(fraction), 0}, uv().At(fraction), color};
  };
  const auto rim = [&](float turns) {
    const float angle = turns * 2 * kPi * (fill == Fill::Clockwise ? 1 : -1);
    const Vec2 way{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the circle out to the rectangle's edge. An eighth of
    // a turn gives (0.7, 0.7), which becomes the corner (1, 1).
    return vertex(0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
  };
  static constexpr uint32_t kTriangle[] = {0, 1, 2};
  // An amount of 0.3 gives 2.4, so three triangles, the last cut short at 0.3.
  for (int i = 0; i < fillAmount * kSectorsInTurn; ++i) {
    const float end = std::min(fillAmount, float(i + 1) / kSectorsInTurn);
    const DrawVertex corners[] = {vertex(Vec2(0.5f)), rim(float(i) / kSectorsInTurn), rim(end)};
    list.Add(state, corners, kTriangle);
  }
}

}  // namespace lumora
