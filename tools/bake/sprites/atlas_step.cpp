// Writes each sprite's pixels in several sizes, and each atlas's table of names.
#include <stb_image.h>
#include <stb_image_resize.h>
#include <zstd.h>

#include <cstring>
#include <map>

#include "bake/bake.h"
#include "bake/sprites/svg_sheets.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_sheet.h"

namespace lumora {
namespace {

using sprite_sheet::kRim;

constexpr int kCompression = 3;

using Tables = std::map<std::string, Node>;

// Splits at the first slash only, so "A/b/c" is the sprite "b/c" in the atlas "A".
std::pair<std::string, std::string> SplitName(const std::string& name, const Node& place) {
  const size_t slash = name.find('/');
  if (slash == name.npos) place.Fail(fmt::format("'{}' is not Atlas/sprite", name));
  return {name.substr(0, slash), name.substr(slash + 1)};
}

// A picture that an earlier step wrote, such as a portrait.
SpriteSource ReadRendered(const Entry& entry) {
  entry.body.AllowOnly({"png", "size", "as"});
  SpriteSource sprite{.names = {entry.path}, .place = entry.body};
  // A second name for the same picture. The entry's path stays first, and the pixels are stored
  // under it.
  if (entry.body["as"]) sprite.names.push_back(entry.body["as"].Text());
  sprite.png = ReadResource(entry.body.Require("png").Text(), "png");
  // Reads just the dimensions; the pixels are decoded later, in Rasterise.
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(sprite.png.data()), sprite.png.size(),
                             &sprite.pixels.x, &sprite.pixels.y, nullptr)) {
    entry.body.Fail("not a picture");
  }
  sprite.size = entry.body["size"].ToVec2(sprite.pixels);
  return sprite;
}

// Expects premultiplied pixels: the filter averages all four channels alike, which would otherwise
// let the colour of clear pixels bleed in.
Bitmap Shrunk(const Bitmap& full, int halvings) {
  if (halvings == 0) return full;
  // Rounds up, so that no side reaches 0: 5 pixels halved once give 4 / 2 + 1 = 3, and 1 pixel
  // stays 1.
  const auto side = [&](int pixels) { return (pixels - 1) / (1 << halvings) + 1; };
  Bitmap small = Bitmap::Blank(side(full.width), side(full.height));
  stbir_resize_uint8_generic(full.pixels.data(), full.width, full.height, 0, small.pixels.data(),
                             small.width, small.height, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0,
                             STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
  return small;
}

// The rim repeats the nearest edge pixel, so that filtering just beyond the edge meets the same
// colour and not something foreign.
Bitmap WithRim(const Bitmap& picture) {
  Bitmap framed = Bitmap::Blank(picture.width + 2 * kRim, picture.height + 2 * kRim);
  uint8_t* out = framed.pixels.data();
  for (int y = -kRim; y < picture.height + kRim; ++y) {
    // Counted in pixels; the factor of 4 for bytes comes in with the copy.
    const int row = std::clamp(y, 0, picture.height - 1) * picture.width;
    for (int x = -kRim; x < picture.width + kRim; ++x, out += 4) {
      std::memcpy(out, &picture.pixels[(row + std::clamp(x, 0, picture.width - 1)) * 4], 4);
    }
  }
  return framed;
}

// Packs bands of whole rows as separate zstd frames, laid end to end, so each band can be unpacked
// by itself.
std::string Compressed(const Bitmap& picture) {
  const size_t rowBytes = size_t(picture.width) * 4;
  // Takes as many rows as fit the limit, but at least one, or a very wide picture would never
  // advance. If the limit were 1000 bytes, rows of 400 would go two to a band.
  const size_t bandBytes = std::max<size_t>(sprite_sheet::kBandBytes / rowBytes, 1) * rowBytes;
  std::string packed;
  for (size_t first = 0; first < picture.pixels.size(); first += bandBytes) {
    const size_t bytes = std::min(bandBytes, picture.pixels.size() - first);
    // Room for the worst case, trimmed afterwards to what was written.
    std::string frame(ZSTD_compressBound(bytes), 0);
    frame.resize(
        ZSTD_compress(frame.data(), frame.size(), &picture.pixels[first], bytes, kCompression));
    packed += frame;
  }
  return packed;
}

Node DrawEverySize(const SpriteSource& sprite) {
  Bitmap full = Rasterise(sprite);
  // Done once at full size, before any shrinking, as Shrunk needs it.
  Bitmap::Premultiply(full.pixels);
  Node pictures = Node::List();
  for (int halvings = 0; halvings <= sprite_sheet::kHalvings; ++halvings) {
    // Each size is shrunk from the full picture and not from the one before, so rounding does not
    // pile up. The rim is added last and stays equally wide at every size. A picture's place in
    // the list is its number of halvings.
    const Bitmap picture = WithRim(Shrunk(full, halvings));
    pictures.Add(Node::Map(
        {{"size", Node::List({picture.width, picture.height})}, {"pixels", Compressed(picture)}}));
  }
  return pictures;
}

void WriteSprite(Bake& bake, const SpriteSource& sprite, Tables& tables) {
  // The rim is added on both sides and has to fit as well.
  if (std::max(sprite.pixels.x, sprite.pixels.y) + 2 * kRim > sprite_sheet::kSize) {
    sprite.place.Fail("too large for an atlas; lower data-density");
  }
  // The pixels are stored once, under the first name; every other name gets the same row, which
  // points to them.
  const std::string path = SpriteAtlas::kFolder + sprite.names.front();
  const Vec4 border = sprite.border;
  const Node row = Node::Map({{"pixels", path},
                              {"density", sprite.pixels.x / sprite.size.x},
                              {"size", Node::List({sprite.size.x, sprite.size.y})},
                              {"border", Node::List({border.x, border.y, border.z, border.w})}});
  for (const std::string& fullName : sprite.names) {
    const auto [atlas, name] = SplitName(fullName, sprite.place);
    if (tables[atlas].Has(name))
      sprite.place.Fail(fmt::format("there is already a '{}'", fullName));
    tables[atlas].Set(name, row);
  }
  // What the drawing depends on: its pixel size and its source. The border and the density go into
  // the table instead.
  const std::string inputs =
      fmt::format("{} {} {}{}", sprite.pixels.x, sprite.pixels.y, sprite.svg, sprite.png);
  // The sprite is copied into the job, which therefore does not depend on the caller's list.
  bake.Job("sprite " + path, inputs, [&bake, path, sprite] {
    bake.Write(path, sprite_sheet::kKind, DrawEverySize(sprite).Serialize(false));
  });
}

// A sprite's picture as a texture of its own, for use in the 3D scene.
void WriteAsTexture(Bake& bake, const Entry& entry, const std::vector<SpriteSource>& sprites) {
  entry.body.AllowOnly({"sprite"});
  const Node& name = entry.body.Require("sprite");
  // Looks at first names only, so a sprite cannot be found by its "as" name.
  const auto source = std::ranges::find_if(
      sprites, [&](const SpriteSource& sprite) { return sprite.names.front() == name.Text(); });
  if (source == sprites.end()) name.Fail("there is no such sprite");
  bake.Job("texture " + entry.path, source->svg + source->png,
           [&bake, path = entry.path, sprite = *source] {
             // Unlike the atlas pictures, this one is neither premultiplied nor rimmed, and comes
             // in one size.
             const Node texture =
                 Node::Map({{"size", Node::List({sprite.pixels.x, sprite.pixels.y})},
                            {"mipmaps", true},
                            {"png", Rasterise(sprite).EncodePng()}});
             bake.Write(path, "Texture", texture.Serialize(false));
           });
}

void WriteAtlases(Bake& bake) {
  // Both kinds of source are gathered before any texture is written, since a texture may name a
  // sprite of either kind.
  std::vector<SpriteSource> all = ReadSvgSheets(bake);
  for (const Entry* entry : bake.Entries("Sprite"))
    bake.Try([&] { all.push_back(ReadRendered(*entry)); });
  for (const Entry* entry : bake.Entries("SpriteTexture")) {
    bake.Try([&] { WriteAsTexture(bake, *entry, all); });
  }
  Tables tables;
  for (const SpriteSource& sprite : all) bake.Try([&] { WriteSprite(bake, sprite, tables); });
  // WriteSprite fills the tables directly and not within its jobs, so they are complete here
  // whether or not the pictures have been drawn.
  for (const auto& [atlas, table] : tables) {
    bake.Write(SpriteAtlas::kFolder + atlas, SpriteAtlas::kKind, table.Serialize(false));
  }
}

LUMORA_BAKE_STEP(Pack, WriteAtlases);

}  // namespace
}  // namespace lumora
