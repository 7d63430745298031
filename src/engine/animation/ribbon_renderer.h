// A band drawn along a row of points: what trails and lines have in common.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/renderer.h"
#include "engine/resources/asset.h"

namespace lumora {

class Texture;

class RibbonRenderer : public Renderer {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<Bounds> WorldBounds() const override;

  Color color;
  float width = 0.2f;
  Curve taper, tint;  // Factors of the width and the colour, from one end (0) to the other (1).
  Asset<Texture> texture;  // Its width lies across the band.
  bool additive = false;
  bool flat = false;  // Lies level, rather than turning to the camera.

 protected:
  struct Point {
    Vec3 position;
    float along;
  };
  // In the world, in order.
  virtual std::vector<Point> Path() const = 0;
};

}  // namespace lumora
