// Text that stands in the 3D scene, centred on its object.
#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace lumora {

class WorldText : public Renderer {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<Bounds> WorldBounds() const override;

  std::string text;
  float size = 1;  // The height of a character.
  Color color;
  Color outline = kClear;
  bool faceCamera = true;  // Else it lies in the object's xy plane.
};

}  // namespace lumora
