// Issues the draw calls of one pass: instances of meshes and the commands of a DrawList.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace lumora {
class Material;
class Mesh;
}  // namespace lumora

namespace lumora::gl {

// All that must be equal for two meshes to be drawn by one call.
struct MeshState {
  // `features` are those that the pass adds, such as fog and shadows, if the material takes them.
  static MeshState Of(const Mesh& mesh, const Material& material, uint32_t features);
  auto operator<=>(const MeshState&) const = default;

  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  const Texture* emissionMap = nullptr;
  uint32_t features = 0;
  Blend blend = Blend::Opaque;
  bool mirrored = false, twoSided = false, depthTest = true;
  bool fading = false;  // Solid, but far enough away for the sky to show through.
  std::array<float, 6> motion{1, 1, 0, 0, 0, 0};  // Tiling, scroll and the portal's offsets.
};

class Painter {
 public:
  // Neighbours of equal state become one call.
  void AddMesh(MeshState state, const Mat4& world, Color color = kWhite, Color emission = kBlack);
  // Whatever is added to it is drawn in its turn among the meshes.
  DrawList& list() { return list_; }

  // Draws what was added, in order, and forgets it. Without `inWorld` there is no depth or fog.
  void Flush(bool inWorld, bool fog = false);

 private:
  struct Instance {
    Vec4 rows[3];
    Color color, emission;
  };
  struct Batch {
    MeshState state;
    size_t first, count;
    size_t commandsBefore;
  };

  void Upload();
  void DrawBatch(const Batch& batch) const;
  void DrawCommand(const DrawList::Command& command, bool inWorld, bool fog) const;

  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
  DrawList list_;
  unsigned listLayout_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
};

}  // namespace lumora::gl
