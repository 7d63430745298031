/*
 * Owns a framebuffer together with its colour and its optional depth and stencil. `Resize` has to
 * come first; it builds everything anew when size, samples or depth change, and `Release` gives
 * the old objects back. With samples the colour lives in a renderbuffer, which shaders cannot
 * read, so `ResolveTo` copies it to a surface without samples. The methods that draw or copy leave
 * their framebuffer bound for whatever follows.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/gl/context.h"

namespace lumora::gl {
namespace {

// Attaches to whichever framebuffer is bound, so `Bind` must come first. Zero samples gives
// ordinary storage. Colour and depth must be given the same count, or the framebuffer is
// incomplete.
GLuint AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

unsigned MakeTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // GL's default filter expects mipmaps, and a texture without them would count as incomplete and
  // read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Surface::Resize(glm::ivec2 size, int samples, bool depth) {
  // An empty size becomes 1 by 1, as GL cannot draw to attachments without pixels. It is clamped
  // before the comparison, so asking for an empty size again changes nothing.
  size = glm::max(size, 1);
  if (size == size_ && samples == samples_ && depth == depth_) return;
  Release();
  size_ = size;
  samples_ = samples;
  depth_ = depth;
  glGenFramebuffers(1, &framebuffer_);
  // The attachments below go to the bound framebuffer. `Bind` also sets the viewport from `size_`,
  // which is why that is stored first.
  Bind();
  if (samples > 0) {
    colorBuffer_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  } else {
    texture_ = MakeTexture();
    // This storage can never change size, so a resize needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  if (depth) {
    depthBuffer_ = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  }
  LUMORA_ASSERT(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
  // New storage holds undefined pixels. Only colour is cleared; whoever uses depth has to clear it
  // before drawing.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void Surface::ResolveTo(const Surface& target, PixelRect area) const {
  target.Bind();
  // `Bind` set the target for both reading and drawing; this turns only the reading side back to
  // this surface.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Cuts the area off at this surface's edge: x 100 and width 50 on a surface 120 wide end at 120.
  // Both rectangles are the same because GL does not scale or shift while it resolves samples.
  const int right = std::min(area.x + area.width, size_.x);
  const int top = std::min(area.y + area.height, size_.y);
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap Surface::Read() const {
  Bind();
  Bitmap bitmap = Bitmap::Blank(size_.x, size_.y);
  for (int row = 0; row < size_.y; ++row) {
    // GL counts rows from the bottom and the bitmap from the top, so row 0 reads y = height - 1.
    // GL refuses to read pixels from a multisampled framebuffer, so such a surface has to be
    // resolved first.
    glReadPixels(0, size_.y - 1 - row, size_.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &bitmap.pixels[size_t(row) * size_.x * 4]);
  }
  return bitmap;
}

void Surface::Release() {
  // Without a context the objects are already gone, and no GL call may be made. Deleting a 0 does
  // nothing, so the buffers that were not made need no test.
  if (framebuffer_ && HasContext()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
  }
  // Zeroing the handles lets the destructor follow any earlier release.
  framebuffer_ = texture_ = colorBuffer_ = depthBuffer_ = 0;
}

}  // namespace lumora::gl
