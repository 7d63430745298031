// Draws the scene from its object's place, on the screen or into a texture.
// Screen points are pixels from the bottom left, with the distance ahead of the camera as z.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/roster.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"

namespace lumora {

class Texture;

class Camera : public Component, public Roster<Camera> {
 public:
  // Depth keeps the picture of the cameras below.
  enum class Clear : uint8_t { Sky, Color, Depth };

  // The running screen camera tagged "MainCamera", or else the lowest.
  static Ref<Camera> Main();

  void Describe(Fields& f) override;

  bool Sees(int layer) const { return layerMask >> layer & 1; }
  Vec2 targetSize() const;
  float aspect() const;
  View CurrentView() const;
  Mat4 Projection(float nearPlane, float farPlane) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  int depth = 0;  // Higher cameras draw over lower ones.
  Clear clear = Clear::Sky;
  Color background = kClear;
  uint32_t layerMask = ~0u;  // In content: the names under `layers`, less those under `hide`.
  float fieldOfView = 60;    // Upright.
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height.
  float nearClip = 0.3f, farClip = 1000;
  // With fog on: the distance by which things have wholly faded and are no longer drawn.
  std::optional<float> fadeDistance;
  float shadowDistance = 60;
  Vec4 viewport{0, 0, 1, 1};  // x, y, width and height, as shares of the target.
  Asset<Texture> target;      // None is the screen.
  std::optional<Environment> environment;
  // For the renderer. A camera's first picture loads and compiles what it needs, so it is drawn
  // even under a cover, where that takes no time that a player sees.
  bool drawnOnce = false;

 protected:
  void OnLoaded() override;
  void OnEnable() override { Join(); }
  void OnDisable() override { Leave(); }

 private:
  std::vector<std::string> layers_, hide_;
};

}  // namespace lumora
