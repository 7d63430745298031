#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/log.h"

namespace lumora {

Bitmap Bitmap::Blank(int width, int height) {
  return {width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
  Bitmap bitmap;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          bytes.size(), &bitmap.width, &bitmap.height, nullptr, 4);
  if (!pixels) throw Fault(fmt::format("Cannot read a picture: {}", stbi_failure_reason()));
  bitmap.pixels.assign(pixels, pixels + size_t(bitmap.width) * bitmap.height * 4);
  stbi_image_free(pixels);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

void Bitmap::Premultiply(std::span<uint8_t> pixels) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    for (size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * pixels[i + 3] + 127) / 255;
  }
}

void Bitmap::Unpremultiply() {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = std::max<int>(pixels[i + 3], 1);
    for (size_t c = i; c < i + 3; ++c) pixels[c] = std::min(pixels[c] * 255 / alpha, 255);
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  LUMORA_ASSERT(x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height);
  for (int row = 0; row < source.height; ++row) {
    std::copy_n(&source.pixels[size_t(row) * source.width * 4], source.width * 4,
                &pixels[(size_t(y + row) * width + x) * 4]);
  }
}

}  // namespace lumora
