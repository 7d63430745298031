// Bakes each `Texture` entry: its SVG to a PNG, or just its size if a camera is to draw it.
#include <librsvg/rsvg.h>

#include "bake/bake.h"
#include "engine/render/bitmap.h"

namespace lumora {
namespace {

constexpr int kLargestSize = 4096;

Bitmap Rasterise(const Node& svg, int width, int height) {
  const std::string document =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width,
                  height, svg.Text());
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                 document.size(), &error);
  if (!handle) {
    // The message is copied out first, because g_error_free destroys it.
    const std::string message = error->message;
    g_error_free(error);
    svg.Fail(message);
  }
  Bitmap bitmap = Bitmap::Blank(width, height);
  // Cairo draws straight into the bitmap's own pixels, 4 bytes each. The surface does not own
  // them, so the bitmap must outlive it, and the surface is destroyed before the pixels are read.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* canvas = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  rsvg_handle_render_document(handle, canvas, &viewport, nullptr);
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  g_object_unref(handle);

  // On a little-endian machine cairo stores blue, green, red, alpha. Swapping the first and third
  // bytes turns opaque red from 00 00 FF FF into FF 00 00 FF.
  for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
  }
  // Cairo's colours are already multiplied by alpha, so half-transparent red arrives as 128, 0, 0,
  // 128.
  bitmap.Unpremultiply();
  return bitmap;
}

std::string BakeTexture(Node texture) {
  texture.AllowOnly({"size", "svg", "repeat", "mipmaps"});
  const glm::ivec2 size = texture.Require("size").ToVec2();
  // The clamp changes the size if either side is below 1 or above 4096, so one bad side is enough
  // to fail.
  if (size != glm::clamp(size, 1, kLargestSize)) texture["size"].Fail("the size is out of range");
  if (texture["svg"]) texture.Set("png", Rasterise(texture["svg"], size.x, size.y).EncodePng());
  texture.Remove("svg");
  return texture.Serialize(false);
}

void BakeTextures(Bake& bake) {
  for (const Entry* entry : bake.Entries("Texture")) {
    bake.Job("texture " + entry->path, entry->body.Serialize(false),
             [&bake, entry] { bake.Write(entry->path, "Texture", BakeTexture(entry->body)); });
  }
}

LUMORA_BAKE_STEP(Produce, BakeTextures);

}  // namespace
}  // namespace lumora
