/*
 * Packs sprite pictures into large texture pages when they are first asked for, and remembers
 * where each went. Find looks up a path and halving; on a miss it reads the picture, finds it a
 * cell and uploads it band by band. During the first run of Paint a full sheet makes Find answer
 * with empty places; Paint then empties the sheet and draws again, this time with new pages
 * allowed. All of this works on one shared sheet.
 */
#include "engine/ui/sprite_sheet.h"

#include <stb_rect_pack.h>
#include <zstd.h>

#include <list>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace lumora::sprite_sheet {
namespace {

bool AllOpaque(std::span<const uint8_t> pixels) {
  // Pixels are four bytes with alpha last, so the checks fall on bytes 3, 7, 11 and so on.
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
    if (pixels[alpha] != 255) return false;
  }
  return true;
}

// Hands on the rows of a picture a band at a time, from the first row. Answers whether every pixel
// is opaque.
bool Unpack(std::string_view packed, glm::ivec2 size,
            const std::function<void(int row, int rows, std::span<const uint8_t>)>& take) {
  // Both are kept: fresh memory from the system would take longer than unpacking does.
  static ZSTD_DCtx* const unpacker = ZSTD_createDCtx();
  // It grows but never shrinks. The span handed to `take` points into it, so it must be used
  // before the next band overwrites it.
  static std::vector<uint8_t> band;
  const size_t rowBytes = size_t(std::max(size.x, 0)) * 4;
  bool opaque = true;
  int row = 0;
  while (!packed.empty()) {
    const size_t frame = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
    const uint64_t bytes = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // These checks come before the buffer grows, so a frame can ask for no more than the rows
    // still due. At a width of 100 a row is 400 bytes, and a frame of 1000 is refused as no whole
    // number of rows.
    if (ZSTD_isError(frame) || bytes == ZSTD_CONTENTSIZE_UNKNOWN ||
        bytes == ZSTD_CONTENTSIZE_ERROR || rowBytes == 0 || bytes % rowBytes != 0 ||
        bytes / rowBytes > uint64_t(size.y - row)) {
      break;
    }
    if (band.size() < bytes) band.resize(bytes);
    if (ZSTD_decompressDCtx(unpacker, band.data(), bytes, packed.data(), frame) != bytes) break;
    const std::span<const uint8_t> pixels(band.data(), bytes);
    opaque = opaque && AllOpaque(pixels);
    take(row, int(bytes / rowBytes), pixels);
    row += int(bytes / rowBytes);
    packed.remove_prefix(frame);
  }
  // Fails on leftover data as well as on missing rows. Bands before the damage have already been
  // handed on by then.
  if (!packed.empty() || row != size.y) throw Fault("a sprite's picture is damaged");
  return opaque;
}

class Page {
 public:
  Page() { Empty(); }

  void Empty() {
    // The packer keeps pointers into skyline_, so a page must stay where it was built. The
    // texture's old pixels remain until new ones cover them.
    stbrp_init_target(&packer_, kSize, kSize, skyline_.data(), skyline_.size());
    solid_.clear();
  }

  bool IsSolid(const Texture* texture, Vec2 uv) const {
    const auto holds = [&](const Rect& area) { return area.Contains(uv * float(kSize)); };
    return texture == &texture_ && std::ranges::any_of(solid_, holds);
  }

  std::optional<Place> Add(const Node& picture) {
    const glm::ivec2 size = picture["size"].ToVec2();
    stbrp_rect cell{.w = size.x, .h = size.y};
    // Room is sought before unpacking, so a full page costs no decompression.
    if (!stbrp_pack_rects(&packer_, &cell, 1)) return std::nullopt;
    const bool opaque = Unpack(picture["pixels"].Text(), size, [&](int row, int rows, auto pixels) {
      texture_.UploadNow(cell.x, cell.y + row, size.x, rows, pixels);
    });
    const Vec2 low = Vec2(cell.x, cell.y) + float(kRim), high = low + Vec2(size - 2 * kRim);
    if (opaque) solid_.push_back({low, high});
    // The first row is the top of the picture, so the uv's lower corner takes the larger y. A 66
    // by 34 cell at the origin runs from (1, 33) to (65, 1), divided by kSize.
    return Place{&texture_,
                 {Vec2(low.x, high.y) / float(kSize), Vec2(high.x, low.y) / float(kSize)}};
  }

 private:
  Texture texture_{kSize, kSize};
  std::vector<Rect> solid_;  // In pixels.
  stbrp_context packer_;
  std::array<stbrp_node, kSize> skyline_;
};

struct Sheet {
  // A list never moves its pages, and places point at the textures inside them.
  std::list<Page> pages{1};  // More only if one frame has needed them.
  std::unordered_map<std::string, std::array<Place, kHalvings + 1>> places;
  // mayGiveUp is set during the first run of Paint only; full records that a picture then found no
  // room.
  bool mayGiveUp = false, full = false;
};

// Not freed at exit, when the graphics are gone.
Sheet& TheSheet() {
  static Sheet& sheet = *new Sheet;
  return sheet;
}

Place Add(Sheet& sheet, const Node& picture) {
  for (Page& page : sheet.pages) {
    if (const std::optional<Place> place = page.Add(picture)) return *place;
  }
  // A picture too big even for an empty page makes value() throw.
  if (!sheet.mayGiveUp) return sheet.pages.emplace_back().Add(picture).value();
  sheet.full = true;
  return {};
}

}  // namespace

Place Find(const std::string& path, int halvings) {
  Sheet& sheet = TheSheet();
  Place& place = sheet.places[path].at(halvings);
  // Once the sheet is full, misses return an empty place at once, while pictures already placed
  // are still found.
  if (!place.texture && !sheet.full) place = Add(sheet, ReadResourceNode(path, kKind)[halvings]);
  return place;
}

bool IsSolid(const Texture* texture, Vec2 uv) {
  return std::ranges::any_of(TheSheet().pages,
                             [&](const Page& page) { return page.IsSolid(texture, uv); });
}

void Paint(const std::function<void()>& paint) {
  Sheet& sheet = TheSheet();
  sheet.mayGiveUp = true;
  paint();
  sheet.mayGiveUp = false;
  // Resets the flag before the second run, as Find would otherwise add nothing. `paint` can run
  // twice, so it must start its output afresh.
  if (!std::exchange(sheet.full, false)) return;
  sheet.places.clear();
  for (Page& page : sheet.pages) page.Empty();
  paint();
}

}  // namespace lumora::sprite_sheet
