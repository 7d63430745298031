/*
 * Turns a mesh into one run of bytes and back: a header with both counts, then the vertices, then
 * the indices, each copied as it lies in memory. Writer and reader must therefore agree on the
 * layout of MeshVertex and on byte order.
 */
#include "engine/render/mesh_data.h"

#include <cstring>

#include "engine/base/log.h"

namespace lumora {
namespace {

struct Header {
  uint32_t vertices;
  uint32_t indices;
};

template <class T>
std::string_view BytesOf(const T* items, size_t count) {
  return {reinterpret_cast<const char*>(items), count * sizeof(T)};
}

template <class T>
void Take(std::string_view& bytes, T* items, size_t count) {
  bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(items), count * sizeof(T)));
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
  if (vertices.empty()) return {};
  // Starts at a vertex rather than at zero, which would stretch the box to the origin.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

std::string MeshData::Serialize() const {
  const Header header{uint32_t(vertices.size()), uint32_t(indices.size())};
  std::string bytes(BytesOf(&header, 1));
  bytes += BytesOf(vertices.data(), vertices.size());
  bytes += BytesOf(indices.data(), indices.size());
  return bytes;
}

MeshData MeshData::Deserialize(std::string_view bytes) {
  Header header{};
  LUMORA_ASSERT(bytes.size() >= sizeof header);
  Take(bytes, &header, 1);
  // The size must match exactly, neither short nor long; an empty mesh is the 8 bytes of the
  // header alone.
  LUMORA_ASSERT(bytes.size() ==
                header.vertices * sizeof(MeshVertex) + header.indices * sizeof(uint32_t));
  MeshData mesh{std::vector<MeshVertex>(header.vertices), std::vector<uint32_t>(header.indices)};
  Take(bytes, mesh.vertices.data(), header.vertices);
  Take(bytes, mesh.indices.data(), header.indices);
  return mesh;
}

}  // namespace lumora
