// Something to draw on: colour, depth and stencil of one size.
#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace lumora::gl {

class Surface {
 public:
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() { Release(); }

  // Keeps what is drawn if nothing changes. A multisampled surface has no texture; it is resolved.
  // One that is only resolved onto needs no depth.
  void Resize(glm::ivec2 size, int samples = 0, bool depth = true);
  // Draws go to the whole of it from now on.
  void Bind() const;
  // Copies an area to the same place on `target`, which is left bound.
  void ResolveTo(const Surface& target, PixelRect area) const;
  Bitmap Read() const;

  glm::ivec2 size() const { return size_; }
  unsigned texture() const { return texture_; }

 private:
  void Release();

  glm::ivec2 size_{0};
  int samples_ = 0;
  bool depth_ = false;
  unsigned framebuffer_ = 0, texture_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
};

// A new texture without pixels, left bound, filtered and clamped.
unsigned MakeTexture();

}  // namespace lumora::gl
