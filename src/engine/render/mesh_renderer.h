// Shows a model at its object.
#pragma once

#include "engine/render/renderer.h"

namespace lumora {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  void Describe(Fields& f) override;
  std::optional<Bounds> WorldBounds() const override;
  const MeshRenderer* AsMesh() const override { return this; }

  Asset<Mesh> mesh;
  Color color;  // Multiplies the model's and the material's. An alpha below 1 makes it blend.

 protected:
  void Awake() override { WatchTransform(); }
  void OnTransformChanged() override { boundsOf_ = nullptr; }

 private:
  mutable const Mesh* boundsOf_ = nullptr;
  mutable Bounds bounds_;
};

// The box round every mesh shown at or below `root`, if there is one.
std::optional<Bounds> MeshBounds(const Object& root);

}  // namespace lumora
