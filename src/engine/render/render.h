// Drawing a frame: every camera, then the overlays. Nothing else touches the graphics library.
#pragma once

#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace lumora {

class Camera;

namespace render {

enum class Shadows { None, Hard, Soft };

struct Stats {
  int triangles = 0;
  int drawCalls = 0;
};

// Draws the scene as it stands and shows it. Throws a Fault if there is no way to draw.
void DrawFrame();
// Draws one camera into its target texture and reads that back.
Bitmap Capture(const Camera& camera);
// Compiles the usual shaders ahead of need. Does nothing without a window.
void WarmUp();
// Of the frame drawn last.
const Stats& LastStats();

// `paint` adds triangles in pixels of the display, from its bottom left, over the cameras' picture
// and over the overlays of lower order. The answer is for RemoveOverlay.
int AddOverlay(int order, std::function<void(DrawList&)> paint);
void RemoveOverlay(int id);
// For an overlay to call as it paints: it hides the whole screen, so this frame needs no cameras
// but those that draw into textures.
void NoteScreenCovered();

// The preset: 0 low, 1 medium, 2 high. It sets anti-aliasing and the fineness of shadows.
int QualityLevel();
void SetQualityLevel(int level);
Shadows ShadowMode();
void SetShadowMode(Shadows mode);

}  // namespace render
}  // namespace lumora
