#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gl/context.h"
#include "engine/render/gl/program.h"
#include "engine/resources/resources.h"

namespace lumora {

Mesh::~Mesh() {
  if (!layout_ || !gl::HasContext()) return;
  glDeleteVertexArrays(1, &layout_);
  glDeleteBuffers(2, buffers_);
}

Asset<Mesh> Mesh::Load(std::string_view path) {
  const auto mesh = std::make_shared<Mesh>(MeshData());
  mesh->path_ = path;
  mesh->measured_ = mesh->held_ = false;
  if (!ResourceExists(path, "Model")) mesh->Read();  // For its Fault, which names the resource.
  return mesh;
}

const MeshData& Mesh::data() const {
  if (!held_) Read();
  return data_;
}

void Mesh::Read() const {
  data_ = MeshData::Deserialize(ReadResource(path_, "Model"));
  bounds_ = data_.ComputeBounds();
  indexCount_ = data_.indices.size();
  measured_ = held_ = true;
}

void Mesh::Measure() const {
  Read();
  Release();
}

void Mesh::Release() const {
  data_ = MeshData();
  held_ = false;
}

void Mesh::Bind() const {
  if (layout_) return glBindVertexArray(layout_);
  if (!held_) Read();
  glGenVertexArrays(1, &layout_);
  glGenBuffers(2, buffers_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, data_.vertices.size() * sizeof(MeshVertex), data_.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.indices.size() * sizeof(uint32_t),
               data_.indices.data(), GL_STATIC_DRAW);
  constexpr int kStride = sizeof(MeshVertex);
  gl::SetAttribute(gl::kPosition, 3, GL_FLOAT, kStride, offsetof(MeshVertex, position));
  gl::SetAttribute(gl::kUv, 2, GL_FLOAT, kStride, offsetof(MeshVertex, uv));
  gl::SetAttribute(gl::kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, color));
  gl::SetAttribute(gl::kNormal, 4, GL_BYTE, kStride, offsetof(MeshVertex, normal));
  gl::SetAttribute(gl::kEffects, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, effects));
  if (!path_.empty()) Release();
}

}  // namespace lumora
