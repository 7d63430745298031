/*
 * Copies the configured order to the renderer on the same object at start, and does nothing
 * without one.
 */
#include "track/effects/set_order_in_layer.h"

#include "engine/render/renderer.h"

namespace lumora {

LUMORA_COMPONENT(SetOrderInLayer);

void SetOrderInLayer::OnStart() {
  const Ref<Renderer> renderer = object()->Get<Renderer>();
  if (!renderer) return;
  renderer->sortingOrder = orderInLayer;
  log::Error("{}", renderer->sortingOrder);
}

}  // namespace lumora
