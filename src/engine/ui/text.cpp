/*
 * Lays out marked-up text for a rectangle, shrinks it until it fits, and draws its glyphs from the
 * font's sheet. Paint and PreferredSize both use LayOut but with a cache each, so that measuring
 * at full size does not throw away the shrunk layout. PaintText needs only a finished block and
 * its ink.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.4f;
constexpr float kFitTolerance = 0.5f;

bool Fits(const TextBlock& block, Vec2 room) {
  // One line is mostly leading, and may stand in a rectangle lower than itself.
  const bool tooHigh = room.y > 0 && block.lines > 1 && block.extent.y > room.y + kFitTolerance;
  return !tooHigh && (room.x <= 0 || block.extent.x <= room.x + kFitTolerance);
}

}  // namespace

LUMORA_COMPONENT(Text);

void Text::Describe(Fields& f) {
  Graphic::Describe(f);
  f("text", text)("size", size)("align", align)("verticalAlign", verticalAlign)("wrap", wrap);
  f("shrink", shrink)("lineHeight", lineHeight)("letterSpacing", letterSpacing);
  f("outline", outline)("outlineWidth", outlineWidth)("revealed", revealed);
}

const TextBlock& Text::LayOut(Cached& cache, float width, Vec2 room) const {
  // Halving the enum gives 0 for left, 0.5 for centre and 1 for right.
  TextStyle style{size, wrap ? width : 0, lineHeight, letterSpacing, int(align) / 2.f};
  if (cache.text == text && cache.style == style && cache.room == room) return cache.block;
  // The style is stored before any shrinking, so the next call, which starts from full size again,
  // matches it.
  cache = {text, style, room, LayOutText(text, style)};
  // Each step lays the text out anew, since smaller glyphs may wrap elsewhere. From a scale of 1,
  // the 18th step reaches 0.397 and ends the loop, even if the text still spills.
  while (!Fits(cache.block, room) && style.scale > kSmallestScale) {
    style.scale *= kShrinkStep;
    cache.block = LayOutText(text, style);
  }
  return cache.block;
}

Vec2 Text::PreferredSize() {
  // A room of zero sets no limit, so nothing is shrunk.
  return LayOut(preferred_, wrap ? UiRect::Of(*object()).size().x : 0, Vec2(0)).extent;
}

void Text::Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) {
  if (text.empty() || color.a <= 0) return;
  const TextBlock& block = LayOut(shown_, rect.size().x, shrink ? rect.size() : Vec2(0));
  const Vec2 alignment{int(align) / 2.f, int(verticalAlign) / 2.f};
  // The same fraction of the block and of the rectangle meet: centred, a block 100 wide in 200
  // starts at 100 - 50 = 50.
  const Vec2 bottomLeft = rect.At(alignment) - block.extent * alignment;
  PaintText(list, block, bottomLeft + Vec2(0, block.extent.y),
            {color, outline, outlineWidth, revealed, pixelsPerUnit});
}

void PaintText(DrawList& list, const TextBlock& block, Vec2 topLeft, const TextInk& ink) {
  // The count is cut down to whole glyphs: 10 at 0.55 show 5. The layout covers the entire text,
  // so characters do not shift as more appear.
  const auto glyphs = std::span(block.glyphs).first(block.glyphs.size() * Clamp01(ink.revealed));
  const DrawState state{.texture = &font::Sheet()};
  const auto paint = [&](const PlacedGlyph& glyph, float stroke, Color color) {
    const font::Glyph& picture = font::Picture(glyph.code, glyph.size * ink.pixelsPerUnit, stroke);
    const Vec2 pen = topLeft + glyph.pen;
    const Rect area{pen + picture.bounds.min * glyph.size, pen + picture.bounds.max * glyph.size};
    AddRect(list, state, area, picture.uv, color.WithAlpha(color.a * ink.color.a));
  };
  // All outlines go down first, so that none covers the face of a neighbouring glyph.
  if (ink.outline.a > 0) {
    for (const PlacedGlyph& glyph : glyphs) paint(glyph, ink.outlineWidth, ink.outline);
  }
  // The ink's alpha is multiplied in by `paint`, so the default colour goes in opaque, or its
  // alpha would count twice.
  for (const PlacedGlyph& glyph : glyphs)
    paint(glyph, 0, glyph.color.value_or(ink.color.WithAlpha(1)));
}

}  // namespace lumora
