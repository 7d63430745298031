#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/surface.h"

namespace lumora {
namespace {

constexpr float kWidestAspect = 3.f / 4;
constexpr float kMostOfDesktop = 0.92f;
constexpr int kLeastWidth = 180, kLeastHeight = 320;
constexpr Color kBarColor = Color::Hex(0x1c2233);

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool windowed = false;
  glm::ivec2 drawable{540, 960};
  gl::Surface screen;
};

// Never destroyed: textures held by other statics ask for the context as the process ends.
State& state() {
  static State& instance = *new State;
  return instance;
}

[[noreturn]] void Fail(std::string_view what) {
  throw Fault(fmt::format("{} ({})", what, SDL_GetError()));
}

// A software rasteriser takes and frees megabytes in every frame. Left to itself, the allocator
// hands them back to the system each time, and the next frame waits for fresh pages.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

void MakeContext(const std::string& title, glm::ivec2 size, Uint32 flags) {
  KeepFreedMemory();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  State& s = state();
  s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | flags);
  if (s.window) s.context = SDL_GL_CreateContext(s.window);
  if (!s.context) Fail("Cannot draw: OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // Every colour leaves the shaders multiplied by its alpha; additive ones with an alpha of 0.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void MakeOffscreenContext() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off screen");
  MakeContext("", {16, 16}, SDL_WINDOW_HIDDEN);
}

// Wayland's library prints a complaint of its own when it is probed with no runtime folder set.
// The stand-in must not stay set: the sound library would try to make that folder.
bool StartVideo() {
  constexpr char kRuntimeFolder[] = "XDG_RUNTIME_DIR";
  const bool lacking = !std::getenv(kRuntimeFolder);
  if (lacking) setenv(kRuntimeFolder, "/nonexistent", 0);
  // X11's own way to a context ends the process when it finds no driver; this way reports it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (lacking) unsetenv(kRuntimeFolder);
  return started;
}

// With no display, SDL falls back on drivers that show nothing.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

int BarWidth() { return (state().drawable.x - Display::width()) / 2; }

}  // namespace

void Display::OpenWindow(const std::string& title, int width, int height) {
  if (!StartVideo()) Fail("Cannot open a window: there is no display");
  if (ShowsNothing()) throw Fault("Cannot open a window: there is no display");
  Vec2 size(width, height);
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < height) {
    size *= desktop.h * kMostOfDesktop / height;
  }
  MakeContext(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  State& s = state();
  SDL_SetWindowMinimumSize(s.window, kLeastWidth, kLeastHeight);
  SDL_GL_GetDrawableSize(s.window, &s.drawable.x, &s.drawable.y);
  s.windowed = true;
}

void Display::UseOffscreen(int width, int height) { state().drawable = {width, height}; }

void Display::Close() {
  State& s = state();
  if (!s.window) return;
  SDL_GL_DeleteContext(std::exchange(s.context, nullptr));
  SDL_DestroyWindow(std::exchange(s.window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  s.windowed = false;
}

int Display::width() { return std::min(state().drawable.x, int(height() * kWidestAspect)); }
int Display::height() { return state().drawable.y; }
bool Display::windowed() { return state().windowed; }

Vec2 Display::windowSize() {
  glm::ivec2 size = state().drawable;
  if (windowed()) SDL_GetWindowSize(state().window, &size.x, &size.y);
  return size;
}

Vec2 Display::WindowToScreen(Vec2 point) {
  const Vec2 pixel = point * Vec2(state().drawable) / windowSize();
  return {pixel.x - BarWidth(), height() - pixel.y};
}

void Display::SetVerticalSync(bool on) {
  if (windowed()) SDL_GL_SetSwapInterval(on);
}

std::string Display::Screenshot() {
  if (!gl::HasContext()) return {};
  Bitmap bitmap = state().screen.Read();
  for (size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
  return bitmap.EncodePng();
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
  return gl::HasContext() && WriteFile(file, Screenshot());
}

namespace gl {

bool HasContext() { return state().context; }

Surface& BeginFrame() {
  State& s = state();
  if (!s.context) MakeOffscreenContext();
  if (s.windowed) SDL_GL_GetDrawableSize(s.window, &s.drawable.x, &s.drawable.y);
  s.screen.Resize({Display::width(), Display::height()});
  return s.screen;
}

void EndFrame() {
  State& s = state();
  if (!s.windowed) return glFinish();
  const glm::ivec2 size = s.screen.size();
  s.screen.Bind();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (size.x < s.drawable.x) {
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, size.x, size.y, BarWidth(), 0, BarWidth() + size.x, size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  SDL_GL_SwapWindow(s.window);
}

}  // namespace gl
}  // namespace lumora
