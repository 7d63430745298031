/*
 * Runs a frame from start to finish. Overlays first record their triangles in a shared list, then
 * the cameras draw, those with a target texture before those for the screen, and at last the
 * recorded list is flushed on top. Capture takes a single camera through the same drawing step and
 * reads its texture back. Quality, shadow mode, overlays and counters live in one State, which is
 * created at first use and never destroyed.
 */
#include "engine/render/render.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/effect_pass.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace lumora::render {
namespace {

struct Preset {
  int samples;
  int shadowMapSize;
};
// Indexed by quality level; a new State starts at the last and highest.
constexpr Preset kPresets[] = {{0, 512}, {0, 1024}, {4, 1024}};

struct State {
  int quality = std::size(kPresets) - 1;
  Shadows shadows = Shadows::Soft;
  Stats stats;
  bool screenCovered = false;
  int lastOverlay = 0;
  std::map<std::pair<int, int>, std::function<void(DrawList&)>> overlays;  // By order, then id.
  gl::CameraPass cameraPass;
  gl::EffectPass effectPass;
  gl::Painter overlayPainter;
};

State& state() {
  static State& instance = *new State;
  return instance;
}

gl::CameraPass::Settings CurrentSettings() {
  const State& s = state();
  gl::CameraPass::Settings settings{kPresets[s.quality].samples};
  if (s.shadows != Shadows::None) {
    settings.shadows = {kPresets[s.quality].shadowMapSize, s.shadows == Shadows::Soft};
  }
  return settings;
}

void DrawCamera(const Camera& camera, const gl::Surface& screen) {
  State& s = state();
  // A camera without a target texture draws to the screen.
  const gl::Surface& target = camera.target ? camera.target->surface() : screen;
  s.cameraPass.Draw(camera, target, CurrentSettings());
  // Effects run in the order of the camera's components, each on the picture that the one before
  // it left in the target.
  for (const auto& component : camera.object()->components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    const Material* material = effect && effect->running() ? effect->EffectMaterial() : nullptr;
    if (material) s.effectPass.Apply(*material, target);
  }
}

// A texture is never shown larger than the screen, so it need not be drawn any larger.
void FitToScreen(const Camera& camera, const gl::Surface& screen) {
  const Texture& target = *camera.target;
  const Vec2 full(target.width(), target.height()), room = Vec2(screen.size()) / full;
  // Shrinks both sides by one factor and never enlarges. For a 1024 by 512 texture on an 800 by
  // 600 screen the factor is min(0.78, 1.17, 1), which gives 800 by 400.
  target.surface(glm::round(full * std::min({room.x, room.y, 1.f})),
                 gl::CameraPass::DrawsInPlace(camera, CurrentSettings()));
}

void DrawCameras(const gl::Surface& screen) {
  std::vector<Camera*> cameras = Camera::All();
  if (state().screenCovered) {
    // A screen camera that has not drawn yet is kept even when covered, so it gets its first
    // drawing now.
    std::erase_if(cameras, [](Camera* c) { return !c->target && c->drawnOnce; });
  }
  // Textures first, so that the screen shows them as they are now.
  std::ranges::stable_sort(cameras, {}, [](Camera* c) { return std::pair(!c->target, c->depth); });
  const bool cleared = std::ranges::any_of(
      cameras, [](Camera* c) { return !c->target && c->clear != Camera::Clear::Depth; });
  // If no screen camera clears the colour, the screen is made black here, or it would keep
  // whatever it held before.
  if (!cleared && !state().screenCovered) {
    screen.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (Camera* camera : cameras) {
    if (camera->target) FitToScreen(*camera, screen);
    DrawCamera(*camera, screen);
    camera->drawnOnce = true;
  }
}

void PaintOverlays() {
  State& s = state();
  // Reset for each frame, so an overlay must call NoteScreenCovered every time it paints.
  s.screenCovered = false;
  // Each overlay is guarded by itself, apart from the others. The map's order paints lower orders
  // first and, within one order, older ids first.
  for (const auto& overlay : s.overlays) Guarded([&] { overlay.second(s.overlayPainter.list()); });
}

void DrawOverlays(const gl::Surface& screen) {
  gl::Painter& painter = state().overlayPainter;
  screen.Bind();
  // The buffers are cleared only when some command uses the stencil, which may still hold marks
  // from earlier drawing.
  if (std::ranges::any_of(painter.list().commands(),
                          [](auto& command) { return command.state.stencil != Stencil::Off; })) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // Maps pixels to clip space: on a screen 800 wide, x = 0 becomes -1, 400 becomes 0 and 800
  // becomes 1.
  Mat4 pixels = glm::ortho<float>(0, screen.size().x, 0, screen.size().y);
  pixels[2][2] = 0;  // Whatever its z, nothing is clipped.
  gl::SetView({.viewProjection = pixels});
  painter.Flush(false);
}

}  // namespace

void DrawFrame() {
  const gl::Surface& screen = gl::BeginFrame();
  state().stats = {};
  // Must come before the cameras, because painting is what tells DrawCameras that the screen is
  // covered. The triangles wait in the list until DrawOverlays.
  PaintOverlays();
  Guarded([&] { DrawCameras(screen); });
  DrawOverlays(screen);
  gl::EndFrame();
  // Comes after the drawing, so that a mesh bound in this frame counts as just used.
  Mesh::ReleaseIdle(Time::realNow());
}

Bitmap Capture(const Camera& camera) {
  LUMORA_ASSERT(camera.target);
  const gl::Surface& screen = gl::BeginFrame();
  state().stats = {};
  // An earlier DrawFrame may have shrunk the surface to fit the screen; the capture is taken at
  // the texture's full size.
  camera.target->surface().Resize({camera.target->width(), camera.target->height()});
  DrawCamera(camera, screen);
  Bitmap bitmap = camera.target->surface().Read();
  bitmap.Unpremultiply();
  return bitmap;
}

void WarmUp() {
  if (!Display::windowed()) return;
  using namespace gl;
  for (uint32_t features : {kMesh | kLit | kFog, kMesh | kLit | kFog | kShadowed | kSoft,
                            kMesh | kLit, kList | kTextured | kFog, kList | kTextured}) {
    UseProgram(features);
  }
}

const Stats& LastStats() { return state().stats; }

int AddOverlay(int order, std::function<void(DrawList&)> paint) {
  // Ids count up from 1 and are not reused after a removal.
  const int id = ++state().lastOverlay;
  state().overlays[{order, id}] = std::move(paint);
  return id;
}

void RemoveOverlay(int id) {
  // The id is only the second half of the key, so every entry is looked at; an unknown id removes
  // nothing.
  std::erase_if(state().overlays, [&](auto& overlay) { return overlay.first.second == id; });
}

void NoteScreenCovered() { state().screenCovered = true; }

int QualityLevel() { return state().quality; }
void SetQualityLevel(int level) {
  // Out of range levels go to the nearest preset: -1 becomes 0 and 7 becomes 2.
  state().quality = std::clamp(level, 0, int(std::size(kPresets)) - 1);
}
Shadows ShadowMode() { return state().shadows; }
void SetShadowMode(Shadows mode) { state().shadows = mode; }

}  // namespace lumora::render

// Adds to counters that DrawFrame and Capture set to zero as they begin.
void lumora::gl::CountDraw(int triangles) {
  render::Stats& stats = render::state().stats;
  stats.triangles += triangles;
  ++stats.drawCalls;
}
