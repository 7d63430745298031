// Shows a flat, unlit picture in the world.
#pragma once

#include "engine/render/renderer.h"

namespace lumora {

class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<Bounds> WorldBounds() const override;

  Asset<Texture> texture;
  Color color;
  Vec2 size{1};
  Vec2 offset{0};  // Of its middle from the object, in its own plane.
  Blend blend = Blend::Alpha;
  bool billboard = false;  // Faces the camera, however its object is turned.
  bool fog = true;
};

}  // namespace lumora
