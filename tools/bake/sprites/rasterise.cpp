// From a sprite's source to its pixels.
#include <librsvg/rsvg.h>

#include "bake/sprites/svg_sheets.h"

namespace lumora {
namespace {

// Cairo's pixels are premultiplied ARGB words.
Bitmap ToBitmap(cairo_surface_t* surface, glm::ivec2 size) {
  // Cairo must finish any pending drawing before its memory is read directly.
  cairo_surface_flush(surface);
  Bitmap bitmap = Bitmap::Blank(size.x, size.y);
  uint8_t* out = bitmap.pixels.data();
  for (int y = 0; y < size.y; ++y) {
    // Rows are found by the stride, which may be wider than the pixels in them.
    const auto* row = reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < size.x; ++x) {
      const uint32_t alpha = row[x] >> 24;
      // Undoes the premultiplication, in the order red, green, blue: a stored 64 at alpha 128
      // becomes 64 * 255 / 128 = 127. Clear pixels become 0, which also avoids dividing by zero.
      for (int shift : {16, 8, 0}) *out++ = alpha ? (row[x] >> shift & 255) * 255 / alpha : 0;
      *out++ = alpha;
    }
  }
  return bitmap;
}

}  // namespace

// The result has straight alpha, so a caller that needs it premultiplied must do that itself. A
// source without SVG text is taken to be a PNG.
Bitmap Rasterise(const SpriteSource& sprite) {
  if (sprite.svg.empty()) return Bitmap::DecodePng(sprite.png);
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()),
                                sprite.svg.size(), &error),
      g_object_unref);
  if (!handle) sprite.place.Fail(error->message);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.pixels.x, sprite.pixels.y),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                               cairo_destroy);
  // The drawing is fitted to the sprite's pixel size, whatever size the document gives itself.
  const RsvgRectangle viewport{0, 0, double(sprite.pixels.x), double(sprite.pixels.y)};
  if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) {
    sprite.place.Fail(error->message);
  }
  return ToBitmap(surface.get(), sprite.pixels);
}

}  // namespace lumora
