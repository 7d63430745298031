// A picture to draw with: baked, filled at run time, or drawn into by a camera.
// Its pixels stay in memory until a frame first needs them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/resources/asset.h"

namespace lumora {

namespace gl {
class Surface;
}

class Texture {
 public:
  // An alpha texture has one byte a pixel and is white. A target is for a camera to draw into.
  enum class Format : uint8_t { Rgba, Alpha, Target };

  // Transparent all over.
  Texture(int width, int height, Format format = Format::Rgba);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  static Asset<Texture> Load(std::string_view path);
  // The PNG is not decoded until it is drawn.
  static Asset<Texture> FromPng(std::string png);
  static Asset<Texture> FromBitmap(Bitmap bitmap);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  // One opaque white pixel, which need not be sampled at all.
  bool plain() const { return plain_; }

  // Replaces a rectangle, counted from the top left. RGBA pixels are not premultiplied.
  void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  // The same in the course of drawing a frame, for premultiplied pixels. No copy is kept, and what
  // has never been replaced is undefined.
  void UploadNow(int x, int y, int width, int height, std::span<const uint8_t> pixels);

  // Set these before it is first drawn.
  bool mipmaps = false;
  bool repeat = false;

  // For the renderer. A target's surface is first made at full size and with depth, unless a size
  // is given, and then with depth only if it is wanted.
  void Bind(int unit) const;
  gl::Surface& surface(glm::ivec2 size = glm::ivec2(0), bool depth = true) const;

 private:
  int pixelSize() const { return format_ == Format::Alpha ? 1 : 4; }
  unsigned layout() const;
  void BindStorage() const;
  void Upload() const;
  void UploadSmallerCopies() const;

  int width_, height_;
  Format format_;
  bool plain_ = false;
  mutable std::string png_;
  mutable std::vector<uint8_t> pixels_;
  mutable int firstStaleRow_ = 0, endStaleRow_ = 0;
  mutable unsigned handle_ = 0;
  mutable std::unique_ptr<gl::Surface> surface_;
};

}  // namespace lumora
