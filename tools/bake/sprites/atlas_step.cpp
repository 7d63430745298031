// Packs the sprites into pages, and writes each atlas's table of names.
#include <stb_image.h>
#include <stb_rect_pack.h>

#include <cstring>
#include <map>

#include "bake/bake.h"
#include "bake/sprites/svg_sheets.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"

namespace lumora {
namespace {

constexpr int kPageSize = 2048;
constexpr int kMargin = 4;  // Keeps neighbours apart in the smaller copies of a page.

struct Placed {
  SpriteSource sprite;
  glm::ivec2 corner;
};

struct Page {
  std::string path;
  glm::ivec2 size{0};
  std::vector<Placed> sprites;
};

using Tables = std::map<std::string, Node>;

std::pair<std::string, std::string> SplitName(const std::string& name, const Node& place) {
  const size_t slash = name.find('/');
  if (slash == name.npos) place.Fail(fmt::format("'{}' is not Atlas/sprite", name));
  return {name.substr(0, slash), name.substr(slash + 1)};
}

// A picture that an earlier step wrote, such as a portrait.
SpriteSource ReadRendered(const Entry& entry) {
  entry.body.AllowOnly({"png", "size", "as"});
  SpriteSource sprite{.names = {entry.path}, .place = entry.body};
  if (entry.body["as"]) sprite.names.push_back(entry.body["as"].Text());
  sprite.png = ReadResource(entry.body.Require("png").Text(), "png");
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(sprite.png.data()), sprite.png.size(),
                             &sprite.pixels.x, &sprite.pixels.y, nullptr)) {
    entry.body.Fail("not a picture");
  }
  sprite.size = entry.body["size"].ToVec2(sprite.pixels);
  return sprite;
}

// Moves as many of the sprites as fit onto a page.
Page FillPage(std::string path, std::vector<SpriteSource>& sprites) {
  std::vector<stbrp_rect> cells;
  for (const SpriteSource& sprite : sprites) {
    const glm::ivec2 cell = (sprite.pixels + 3 * kMargin - 1) / kMargin * kMargin;
    cells.push_back({.w = cell.x, .h = cell.y});
  }
  stbrp_context packer;
  std::vector<stbrp_node> scratch(kPageSize);
  stbrp_init_target(&packer, kPageSize, kPageSize, scratch.data(), scratch.size());
  stbrp_pack_rects(&packer, cells.data(), cells.size());

  Page page{std::move(path)};
  std::vector<SpriteSource> all = std::exchange(sprites, {});
  for (size_t i = 0; i < all.size(); ++i) {
    const stbrp_rect& cell = cells[i];
    if (!cell.was_packed) {
      sprites.push_back(std::move(all[i]));
      continue;
    }
    page.sprites.push_back({std::move(all[i]), glm::ivec2(cell.x, cell.y) + kMargin});
    page.size = glm::max(page.size, glm::ivec2(cell.x + cell.w, cell.y + cell.h));
  }
  if (page.sprites.empty())
    sprites.front().place.Fail("too large for an atlas; lower data-density");
  return page;
}

uint8_t* PixelAt(Bitmap& bitmap, glm::ivec2 at) {
  return &bitmap.pixels[(at.y * bitmap.width + at.x) * 4];
}

Bitmap DrawPage(const Page& page) {
  Bitmap sheet = Bitmap::Blank(page.size.x, page.size.y);
  for (const auto& [sprite, corner] : page.sprites) {
    Bitmap picture = Rasterise(sprite);
    for (int y = -kMargin; y < picture.height + kMargin; ++y) {
      for (int x = -kMargin; x < picture.width + kMargin; ++x) {
        const glm::ivec2 at{x, y}, inside = glm::clamp(at, glm::ivec2(0), sprite.pixels - 1);
        std::memcpy(PixelAt(sheet, corner + at), PixelAt(picture, inside), 4);
      }
    }
  }
  return sheet;
}

void List(const Page& page, const Placed& placed, Tables& tables) {
  const SpriteSource& sprite = placed.sprite;
  const Vec2 topLeft = Vec2(placed.corner) / Vec2(page.size);
  const Vec2 bottomRight = Vec2(placed.corner + sprite.pixels) / Vec2(page.size);
  const Vec4 border = sprite.border;
  const Node row =
      Node::Map({{"page", page.path},
                 {"uv", Node::List({topLeft.x, bottomRight.y, bottomRight.x, topLeft.y})},
                 {"size", Node::List({sprite.size.x, sprite.size.y})},
                 {"border", Node::List({border.x, border.y, border.z, border.w})}});
  for (const std::string& fullName : sprite.names) {
    const auto [atlas, name] = SplitName(fullName, sprite.place);
    if (tables[atlas].Has(name))
      sprite.place.Fail(fmt::format("there is already a '{}'", fullName));
    tables[atlas].Set(name, row);
  }
}

// A sprite's picture as a texture of its own, for use in the 3D scene.
void WriteAsTexture(Bake& bake, const Entry& entry, const std::vector<SpriteSource>& sprites) {
  entry.body.AllowOnly({"sprite"});
  const Node& name = entry.body.Require("sprite");
  const auto source = std::ranges::find_if(
      sprites, [&](const SpriteSource& sprite) { return sprite.names.front() == name.Text(); });
  if (source == sprites.end()) name.Fail("there is no such sprite");
  bake.Job("texture " + entry.path, source->svg + source->png,
           [&bake, path = entry.path, sprite = *source] {
             const Node texture =
                 Node::Map({{"size", Node::List({sprite.pixels.x, sprite.pixels.y})},
                            {"mipmaps", true},
                            {"png", Rasterise(sprite).EncodePng()}});
             bake.Write(path, "Texture", texture.Serialize(false));
           });
}

void PackAtlases(Bake& bake) {
  std::vector<SpriteSource> all = ReadSvgSheets(bake);
  for (const Entry* entry : bake.Entries("Sprite"))
    bake.Try([&] { all.push_back(ReadRendered(*entry)); });
  for (const Entry* entry : bake.Entries("SpriteTexture")) {
    bake.Try([&] { WriteAsTexture(bake, *entry, all); });
  }
  std::map<std::string, std::vector<SpriteSource>> byAtlas;
  for (SpriteSource& sprite : all) {
    byAtlas[SplitName(sprite.names.front(), sprite.place).first].push_back(std::move(sprite));
  }

  Tables tables;
  for (auto& [atlas, sprites] : byAtlas) {
    for (int number = 1; !sprites.empty(); ++number) {
      const Page page =
          FillPage(fmt::format("{}{}-{}", SpriteAtlas::kFolder, atlas, number), sprites);
      std::string inputs;
      for (const Placed& placed : page.sprites) {
        bake.Try([&] { List(page, placed, tables); });
        const SpriteSource& sprite = placed.sprite;
        inputs += fmt::format("{} {} {} {} {}{}", placed.corner.x, placed.corner.y, sprite.pixels.x,
                              sprite.pixels.y, sprite.svg, sprite.png);
      }
      bake.Job(page.path, inputs,
               [&bake, page] { bake.Write(page.path, "png", DrawPage(page).EncodePng()); });
    }
  }
  for (const auto& [atlas, table] : tables) {
    bake.Write(SpriteAtlas::kFolder + atlas, SpriteAtlas::kKind, table.Serialize(false));
  }
}

LUMORA_BAKE_STEP(Pack, PackAtlases);

}  // namespace
}  // namespace lumora
