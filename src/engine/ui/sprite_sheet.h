// The texture that sprites are drawn from. A sprite is put on it when it is first shown, no larger
// than it needs to be, so memory and waiting go with what is on the screen and not with the atlas.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/rect.h"

namespace lumora {

class Texture;

namespace sprite_sheet {

// A sprite's resource lists its picture at full size, at half of that, and so on. Each has a
// `size`, its rim included, and `pixels`: premultiplied RGBA rows, compressed by Zstandard in
// frames of whole rows, each of about kBandBytes or one row. A picture is then unpacked a band at a
// time, through memory that stays small and warm.
inline constexpr char kKind[] = "SpritePixels";
inline constexpr size_t kBandBytes = 128 * 1024;
// Repeats the picture's edge, so that filtering takes in nothing of its neighbours.
inline constexpr int kRim = 1;
inline constexpr int kHalvings = 3;
inline constexpr int kSize = 2048;

struct Place {
  const Texture* texture = nullptr;
  Rect uv;
};

// Holds until the next Paint.
Place Find(const std::string& path, int halvings);

// Whether the picture at that point of a texture is a sprite that lets nothing show through.
bool IsSolid(const Texture* texture, Vec2 uv);

// Calls `paint`. If the sheet fills up meanwhile, empties it and calls `paint` once more.
void Paint(const std::function<void()>& paint);

}  // namespace sprite_sheet
}  // namespace lumora
