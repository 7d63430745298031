// Shows rich text in its rectangle, shrinking it rather than letting it spill.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace lumora {

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Bottom, Middle, Top };

  void Describe(Fields& f) override;
  void Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) override;

  // What the text needs at its full size; one that wraps does so at its present width.
  Vec2 PreferredSize();

  std::string text;
  float size = 40;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  bool shrink = true;
  float lineHeight = 1.3f;
  float letterSpacing = 0;
  Color outline = kClear;
  float outlineWidth = 0.07f;  // In ems.
  // The share of the characters that shows, for typing the text in.
  float revealed = 1;

 private:
  // A layout, kept for as long as what it was made from stays the same.
  struct Cached {
    std::string text;
    TextStyle style;
    Vec2 room{-1};
    TextBlock block;
  };

  // Shrunk to fit `room` on those axes where it is positive.
  const TextBlock& LayOut(Cached& cache, float width, Vec2 room) const;

  Cached shown_;
  Cached preferred_;
};

// How a block of text is coloured and placed, for all that draws one.
struct TextInk {
  Color color;
  Color outline = kClear;
  float outlineWidth = 0;
  float revealed = 1;
  float pixelsPerUnit = 1;
};
void PaintText(DrawList& list, const TextBlock& block, Vec2 topLeft, const TextInk& ink);

}  // namespace lumora
