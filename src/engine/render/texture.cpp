/*
 * Keeps a picture ready for the graphics driver, putting off decoding and uploading until it is
 * first bound. Pixels come from a PNG, which is decoded for the upload and then dropped again,
 * from Update, which keeps them in memory and marks rows as stale, or from UploadNow, which passes
 * them straight on. Bind sends the stale rows before it binds. A texture of format Target has no
 * pixels of its own: cameras draw into its surface, and Bind uses the result.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include "engine/render/gl/context.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/resources/resources.h"

namespace lumora {
namespace {

// The next smaller copy: each pixel is the mean of the two by two that it covers. A side halves
// downwards and stops at one, and an odd last row or column is averaged with itself.
std::vector<uint8_t> Halved(std::span<const uint8_t> pixels, int width, int height, int channels) {
  const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
  std::vector<uint8_t> half(size_t(halfWidth) * halfHeight * channels);
  uint8_t* to = half.data();
  for (int y = 0; y < halfHeight; ++y) {
    const uint8_t* upper = &pixels[size_t(2 * y) * width * channels];
    // The clamp matters only at a height of 1, where the row is paired with itself; of a height of
    // 5, rows 0 to 3 are used.
    const uint8_t* lower = &pixels[size_t(std::min(2 * y + 1, height - 1)) * width * channels];
    for (int x = 0; x < halfWidth; ++x) {
      const size_t left = size_t(2 * x) * channels;
      const size_t right = size_t(std::min(2 * x + 1, width - 1)) * channels;
      // Adding 2 before the division rounds to the nearest: 255, 255, 0 and 0 make 512 / 4 = 128.
      for (int channel = 0; channel < channels; ++channel) {
        *to++ = (upper[left + channel] + upper[right + channel] + lower[left + channel] +
                 lower[right + channel] + 2) /
                4;
      }
    }
  }
  return half;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), format_(format), endStaleRow_(height) {
  LUMORA_ASSERT(width > 0 && height > 0);
}

Texture::~Texture() {
  if (handle_ && gl::HasContext()) glDeleteTextures(1, &handle_);
}

Asset<Texture> Texture::Load(std::string_view path) {
  const Node baked = ReadResourceNode(path, "Texture");
  // A resource without a picture describes a target to draw into, of which only the size is
  // stored.
  if (!baked["png"]) {
    const Vec2 size = baked["size"].ToVec2();
    return std::make_shared<Texture>(size.x, size.y, Format::Target);
  }
  Asset<Texture> texture = FromPng(baked["png"].Text());
  texture->mipmaps = baked["mipmaps"].Bool(false);
  texture->repeat = baked["repeat"].Bool(false);
  return texture;
}

Asset<Texture> Texture::FromPng(std::string png) {
  int width = 0, height = 0;
  // Reads only the size; the pixels are decoded in Upload. Zeros left by unreadable bytes are
  // refused by the constructor's assertion.
  stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), png.size(), &width, &height,
                        nullptr);
  auto texture = std::make_shared<Texture>(width, height);
  // Only a single pixel is decoded here, to learn whether it is opaque white; larger pictures stay
  // packed.
  texture->plain_ =
      width * height == 1 && Bitmap::DecodePng(png).pixels == std::vector<uint8_t>(4, 255);
  texture->png_ = std::move(png);
  return texture;
}

Asset<Texture> Texture::FromBitmap(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
  texture->Update(0, 0, bitmap.width, bitmap.height, bitmap.pixels);
  return texture;
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  const size_t rowSize = size_t(width) * pixelSize();
  LUMORA_ASSERT(x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_);
  // Textures from a PNG are refused because Upload decodes them afresh and would overwrite the
  // change.
  LUMORA_ASSERT(format_ != Format::Target && png_.empty() && pixels.size() >= rowSize * height);
  pixels_.resize(size_t(width_) * height_ * pixelSize());
  for (int row = 0; row < height; ++row) {
    uint8_t* to = pixels_.data() + (size_t(y + row) * width_ + x) * pixelSize();
    std::copy_n(pixels.data() + row * rowSize, rowSize, to);
    if (format_ == Format::Rgba) Bitmap::Premultiply({to, rowSize});
  }
  // One span covers all changes: rows 0 to 9 and then 90 to 99 send everything from 0 to 99 at the
  // next Bind.
  firstStaleRow_ = std::min(firstStaleRow_, y);
  endStaleRow_ = std::max(endStaleRow_, y + height);
}

void Texture::UploadNow(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  LUMORA_ASSERT(x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_);
  // Cannot follow Update on the same texture, whose copy in memory would no longer match the
  // driver's. The pixels go up as they are, without the premultiplying that Update does.
  LUMORA_ASSERT(pixels_.empty() && pixels.size() >= size_t(width) * height * pixelSize());
  // Empties the stale range, or the next Bind would upload blank rows over these.
  endStaleRow_ = 0;
  glActiveTexture(GL_TEXTURE0 + gl::kMainUnit);
  BindStorage();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout(), GL_UNSIGNED_BYTE, pixels.data());
}

gl::Surface& Texture::surface(glm::ivec2 size, bool depth) const {
  LUMORA_ASSERT(format_ == Format::Target);
  // A size of zero stands for none given: a new surface then gets the texture's full size and a
  // depth buffer, and an existing one is left as it is.
  const bool sized = size != glm::ivec2(0);
  if (!surface_) {
    // Making a surface binds it, and this may be in the middle of drawing on another.
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    surface_ = std::make_unique<gl::Surface>();
    surface_->Resize(sized ? size : glm::ivec2(width_, height_), 0, depth || !sized);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }
  if (sized) surface_->Resize(size, 0, depth);
  return *surface_;
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (format_ == Format::Target) return glBindTexture(GL_TEXTURE_2D, surface().texture());
  // Upload leaves the texture bound, by way of BindStorage.
  if (firstStaleRow_ < endStaleRow_) return Upload();
  glBindTexture(GL_TEXTURE_2D, handle_);
}

unsigned Texture::layout() const { return format_ == Format::Alpha ? GL_RED : GL_RGBA; }

void Texture::BindStorage() const {
  // The storage is made once, and `mipmaps` and `repeat` take effect only then, so they must be
  // set before the first Bind.
  if (handle_) return glBindTexture(GL_TEXTURE_2D, handle_);
  handle_ = gl::MakeTexture();
  // With the filter set first, the driver makes room for smaller copies only if there will be any.
  if (mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // The null pointer reserves room without filling it; the callers send the pixels next.
  glTexImage2D(GL_TEXTURE_2D, 0, format_ == Format::Alpha ? GL_R8 : GL_RGBA8, width_, height_, 0,
               layout(), GL_UNSIGNED_BYTE, nullptr);
  if (format_ == Format::Alpha) {
    // The other channels repeat red, so a stored 128 reads as 128 in all four, like premultiplied
    // white at that alpha.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  if (repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
}

void Texture::Upload() const {
  const bool baked = !png_.empty();
  if (baked) {
    pixels_ = Bitmap::DecodePng(png_).pixels;
    Bitmap::Premultiply(pixels_);
  }
  // Gives a texture that was never written zeroed pixels to send.
  pixels_.resize(size_t(width_) * height_ * pixelSize());
  BindStorage();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, width_, endStaleRow_ - firstStaleRow_,
                  layout(), GL_UNSIGNED_BYTE,
                  &pixels_[size_t(firstStaleRow_) * width_ * pixelSize()]);
  // The whole chain is made anew, even if only a few rows changed.
  if (mipmaps) UploadSmallerCopies();
  // An empty range, set so that the min and max in Update take on exactly the next rows written.
  firstStaleRow_ = height_;
  endStaleRow_ = 0;
  // Assigning a new vector gives the memory back, where clear() would keep it reserved. The PNG
  // stays for another decoding.
  if (baked) pixels_ = std::vector<uint8_t>();
}

// Made here rather than by the driver, which on a software rasteriser draws a pass for each level
// and compiles the shader for it the first time, far longer than these few sums.
void Texture::UploadSmallerCopies() const {
  std::vector<uint8_t> smaller;
  // Goes on until both sides are 1: from 8 by 2 come 4 by 1, 2 by 1 and 1 by 1. A chain that
  // stopped earlier would be incomplete for the mipmap filter.
  for (int level = 1, width = width_, height = height_; width > 1 || height > 1; ++level) {
    smaller = Halved(level == 1 ? pixels_ : smaller, width, height, pixelSize());
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, level, format_ == Format::Alpha ? GL_R8 : GL_RGBA8, width, height,
                 0, layout(), GL_UNSIGNED_BYTE, smaller.data());
  }
}

}  // namespace lumora
