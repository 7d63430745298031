/*
 * Keeps the list of canvases. Each update refits them if the screen has changed, then arranges the
 * layouts, which thus work with fitted canvases.
 */
#include "engine/ui/ui.h"

#include "engine/render/display.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/font.h"
#include "engine/ui/layout.h"

namespace lumora::ui {
namespace {

constexpr int kOverlayOrder = 0;

std::vector<Ref<Canvas>> canvases;
Vec2 fittedScreen{0};

}  // namespace

void Update() {
  // fittedScreen starts at zero, so the first update with a real screen size fits the canvases
  // too.
  if (std::exchange(fittedScreen, Display::size()) != Display::size()) {
    for (Canvas* canvas : Canvases()) canvas->Fit();
  }
  Layout::ArrangeAll();
  font::Recycle();
}

void AddCanvas(Canvas* canvas) {
  // The static initializer registers the painter once, with the first canvas, however many follow.
  [[maybe_unused]] static const bool drawn =
      (render::AddOverlay(kOverlayOrder, PaintCanvases), true);
  std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
  if (std::ranges::find(canvases, canvas, &Ref<Canvas>::get) == canvases.end()) {
    canvases.push_back(canvas);
  }
}

std::vector<Canvas*> Canvases() {
  std::vector<Canvas*> running;
  for (Canvas* canvas : canvases) {
    if (canvas && canvas->running()) running.push_back(canvas);
  }
  return running;
}

}  // namespace lumora::ui
