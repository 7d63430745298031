// The game's one typeface: how wide its characters are, and their pictures on a shared sheet.
#pragma once

#include "engine/ui/rect.h"

namespace lumora {

class Texture;

namespace font {

inline constexpr char kPath[] = "Fonts/Main";
inline constexpr char kKind[] = "ttf";

struct Glyph {
  Rect bounds;  // In ems from the pen position on the baseline; empty for a blank.
  Rect uv;      // On the sheet; min belongs to the bottom left corner.
};

// How far the pen moves for a character, in ems. Needs no display.
float Advance(char32_t code);

// A character drawn about `pixels` high and fattened by `stroke` ems. It stays valid until the
// next Recycle().
const Glyph& Picture(char32_t code, float pixels, float stroke = 0);

// The texture that holds every picture handed out.
const Texture& Sheet();

// Starts the sheet afresh when it is nearly full. Called between frames.
void Recycle();

}  // namespace font
}  // namespace lumora
