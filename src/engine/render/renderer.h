// The base of whatever a camera can see.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/roster.h"
#include "engine/render/view.h"
#include "engine/resources/asset.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class Material;
class MeshRenderer;

// A subclass that overrides Describe, OnEnable or OnDisable calls these first.
class Renderer : public Behaviour, public Roster<Renderer> {
 public:
  void Describe(Fields& f) override;

  // Adds its triangles in world space. It is called only for a frame that is drawn, once for each
  // camera that sees it, and so must change nothing that the game can notice.
  virtual void Draw(DrawList& /*list*/, const View& /*view*/) {}
  // Decides whether it is in view, and how far away. Without bounds it is always drawn.
  virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }

  // A copy of the material for this renderer alone, made at the first call.
  const Asset<Material>& OwnMaterial();

  Asset<Material> material;  // Shared; none is plain and lit.
  // What is blended is drawn from the lowest order up, and within an order from far to near.
  int sortingOrder = 0;
  // Part of the sky: behind everything else, never fogged and never beyond the far plane.
  bool distant = false;
  bool castShadows = false;  // Meshes only, as is the next.
  bool receiveShadows = true;

  // For the renderer.
  virtual const MeshRenderer* AsMesh() const { return nullptr; }
  bool hiddenByDetail = false;

 protected:
  void OnEnable() override { Join(); }
  void OnDisable() override { Leave(); }

 private:
  const Material* own_ = nullptr;
};

}  // namespace lumora
