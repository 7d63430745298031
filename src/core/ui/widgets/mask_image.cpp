/*
 * Listens to its image's painting and turns each vertex's uv into a position within the sprite.
 */
#include "core/ui/widgets/mask_image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace lumora {

LUMORA_COMPONENT(MaskImage);

void MaskImage::Awake() {
  image = object()->Get<Image>();
  image->onPainted.Add(this, &MaskImage::ModifyMesh);
}

void MaskImage::ModifyMesh(std::span<const DrawVertex> vertices) {
  if (!running() || !image->sprite) return;
  const Rect& outer = image->sprite->uv;
  if (outer.size().x == 0 || outer.size().y == 0) return;
  maskCoordinates.clear();
  for (const DrawVertex& vertex : vertices) {
    // With outer.min 0.5 and size 0.25, a uv of 0.625 becomes 0.5.
    maskCoordinates.push_back((vertex.uv - outer.min) / outer.size());
  }
}

}  // namespace lumora
