// Turns marked-up UTF-8 into positioned characters, breaking lines as Chinese typesetting does.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lumora {

struct TextStyle {
  float size = 40;
  float maxWidth = 0;  // 0: only a newline ends a line.
  float lineHeight = 1.25f;
  float letterSpacing = 0;  // In ems.
  float align = 0.5f;       // 0 left, 1 right.
  float scale = 1;          // Applies to every size, also those set by tags.

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;  // Set inside a colour tag.
  Vec2 pen{0};                 // On the baseline, from the block's top left corner (so y < 0).
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 extent{0};
  int lines = 0;
};

// Understands <color=name or #rrggbb[aa]>, <size=N> and <b>; anything else is shown as written.
TextBlock LayOutText(std::string_view markup, const TextStyle& style);

}  // namespace lumora
