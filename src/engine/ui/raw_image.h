// Shows a whole texture, such as the one a camera draws into.
#pragma once

#include "engine/resources/asset.h"
#include "engine/ui/graphic.h"

namespace lumora {

class Texture;

class RawImage : public Graphic {
 public:
  void Describe(Fields& f) override;
  void Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) override;

  Asset<Texture> texture;  // Without one, nothing shows.
};

}  // namespace lumora
