/*
 * Draws a texture stretched over the graphic's whole rectangle in the graphic's colour, and draws
 * nothing while no texture is set.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(RawImage);

void RawImage::Describe(Fields& f) {
  Graphic::Describe(f);
  f("texture", texture);
}

void RawImage::Paint(DrawList& list, const Rect& rect, float) {
  if (texture) AddRect(list, {.texture = texture.get()}, rect, kWholeTexture, color);
}

}  // namespace lumora
