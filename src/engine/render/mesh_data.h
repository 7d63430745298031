// The triangles of a model, as the bake writes them and the renderer reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lumora {

struct MeshVertex {
  Vec3 position{0};
  Vec2 uv{0};
  std::array<int8_t, 4> normal{0, 127, 0, 0};
  std::array<uint8_t, 4> color{255, 255, 255, 255};
  // [0]: how much it shines by itself. [1]: how deep it stands in mist.
  std::array<uint8_t, 4> effects{};
};

// A triangle's front is the side from which its corners run clockwise.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  Bounds ComputeBounds() const;
  std::string Serialize() const;
  // Throws a Fault on bytes that Serialize did not write.
  static MeshData Deserialize(std::string_view bytes);
};

}  // namespace lumora
