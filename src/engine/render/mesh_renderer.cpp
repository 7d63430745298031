/*
 * Works out the world box of a shown model, and the joint box of all those below an object. The
 * box is kept until the transform or the mesh changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"

namespace lumora {

LUMORA_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("mesh", mesh)("color", color);
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
  if (!mesh) return std::nullopt;
  // Comparing the mesh pointer also catches a newly assigned mesh, which no transform change would
  // report.
  if (boundsOf_ != mesh.get()) {
    bounds_ = mesh->bounds().Transformed(object()->worldMatrix());
    // Moves are reported only once it is awake.
    if (running()) boundsOf_ = mesh.get();
  }
  return bounds_;
}

std::optional<Bounds> MeshBounds(const Object& root) {
  std::optional<Bounds> all;
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
    const std::optional<Bounds> bounds = renderer->WorldBounds();
    if (!bounds || !renderer->enabled()) continue;
    if (!all) all = bounds;
    all->Include(bounds->min);
    all->Include(bounds->max);
  }
  return all;
}

}  // namespace lumora
