#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cstdio>
#include <map>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace lumora::font {
namespace {

// Every text of the game fits in about two thirds of the height.
constexpr glm::ivec2 kSheetSize{2048, 1024};
constexpr int kRecycleHeight = kSheetSize.y * 3 / 4;
constexpr int kGap = 1;
// Pictures are a little larger than they are shown, which keeps them sharp between pixels, and
// come in a few sizes only, so that text which grows or shrinks does not flood the sheet.
constexpr float kOversampling = 1.25f;
constexpr float kSizesInOctave = 3;
constexpr float kSmallestPixels = 12;
constexpr float kLargestPixels = 160;
constexpr float kExtraWeight = 0.018f;  // In ems. Even the bold face is thin on a busy picture.
constexpr float kSubpixels = 64;        // FreeType's unit of length.

// FreeType would map the file, and scattered characters soon bring all its megabytes into memory.
unsigned long ReadFace(FT_Stream stream, unsigned long offset, unsigned char* to,
                       unsigned long count) {
  auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
  const bool found = std::fseek(file, offset, SEEK_SET) == 0;
  if (count == 0) return !found;  // Only a seek, which answers an error code.
  return found ? std::fread(to, 1, count, file) : 0;
}

// Never closed: it serves until the process ends.
struct Face {
  Face() {
    const std::filesystem::path path = ResourceFile(kPath, kKind);
    std::error_code error;
    stream.size = file_size(path, error);
    stream.descriptor.pointer = std::fopen(path.c_str(), "rb");
    stream.read = ReadFace;
    const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &stream};
    if (error || !stream.descriptor.pointer || FT_Init_FreeType(&library) ||
        FT_Open_Face(library, &source, 0, &face) || FT_Stroker_New(library, &stroker)) {
      throw Fault(fmt::format("missing resource '{}'", kPath));
    }
  }

  FT_StreamRec stream{};
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

const Face& TheFace() {
  static Face face;
  return face;
}

// Filled in rows from the top.
struct GlyphSheet {
  Texture texture{kSheetSize.x, kSheetSize.y, Texture::Format::Alpha};
  std::map<std::tuple<char32_t, int, float>, Glyph> glyphs;
  glm::ivec2 pen{kGap};
  int rowHeight = 0;

  Glyph Add(const FT_BitmapGlyphRec& picture, int pixels) {
    const glm::ivec2 size(picture.bitmap.width, picture.bitmap.rows);
    if (pen.x + size.x + kGap > kSheetSize.x)
      pen = {kGap, pen.y + std::exchange(rowHeight, 0) + 2 * kGap};
    if (size.x == 0 || pen.y + size.y + kGap > kSheetSize.y) return {};
    const glm::ivec2 cell = size + 2 * kGap;
    std::vector<uint8_t> rimmed(cell.x * cell.y);
    for (int y = 0; y < size.y; ++y) {
      std::copy_n(picture.bitmap.buffer + y * picture.bitmap.pitch, size.x,
                  &rimmed[(y + kGap) * cell.x + kGap]);
    }
    texture.UploadNow(pen.x - kGap, pen.y - kGap, cell.x, cell.y, rimmed);
    // The quad takes in the blank rim, so that edges fade rather than stop.
    const Vec2 origin(picture.left, picture.top - size.y);
    const Glyph glyph{{(origin - 1.f) / float(pixels), (origin + Vec2(size) + 1.f) / float(pixels)},
                      {Vec2(pen.x - 1, pen.y + size.y + 1) / Vec2(kSheetSize),
                       Vec2(pen.x + size.x + 1, pen.y - 1) / Vec2(kSheetSize)}};
    pen.x += size.x + 2 * kGap;
    rowHeight = std::max(rowHeight, size.y);
    return glyph;
  }
};

GlyphSheet* sheet = nullptr;  // Not freed at exit, when the graphics are gone.

GlyphSheet& TheSheet() { return *(sheet ? sheet : sheet = new GlyphSheet); }

Glyph Draw(char32_t code, int pixels, float stroke) {
  const Face& font = TheFace();
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(font.face, 0, pixels) ||
      FT_Load_Char(font.face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(font.face->glyph, &shape)) {
    return {};
  }
  FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(shape)->outline;
  const FT_Pos weight = kExtraWeight * pixels * kSubpixels;
  FT_Outline_Embolden(&outline, weight);
  FT_Outline_Translate(&outline, -weight / 2, -weight / 2);
  if (stroke > 0) {
    FT_Stroker_Set(font.stroker, stroke * pixels * kSubpixels, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, font.stroker, /*inside=*/false, /*destroy=*/true);
  }
  Glyph glyph;
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    glyph = TheSheet().Add(*reinterpret_cast<FT_BitmapGlyph>(shape), pixels);
  }
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace

float Advance(char32_t code) {
  static std::unordered_map<char32_t, float> advances;
  if (const auto known = advances.find(code); known != advances.end()) return known->second;
  const FT_Face face = TheFace().face;
  FT_Fixed units = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units);
  return advances[code] = float(units) / face->units_per_EM;
}

const Glyph& Picture(char32_t code, float pixels, float stroke) {
  const float wanted = std::clamp(pixels * kOversampling, kSmallestPixels, kLargestPixels);
  const int size = std::exp2(std::ceil(std::log2(wanted) * kSizesInOctave) / kSizesInOctave);
  const auto [entry, isNew] = TheSheet().glyphs.try_emplace({code, size, stroke});
  if (isNew) entry->second = Draw(code, size, stroke);
  return entry->second;
}

const Texture& Sheet() { return TheSheet().texture; }

void Recycle() {
  if (!sheet || sheet->pen.y <= kRecycleHeight) return;
  sheet->glyphs.clear();
  sheet->pen = glm::ivec2(kGap);
  sheet->rowHeight = 0;
}

}  // namespace lumora::font
