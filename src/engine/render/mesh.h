// A model ready to be drawn.
#pragma once

#include "engine/render/mesh_data.h"
#include "engine/resources/asset.h"

namespace lumora {

class Mesh {
 public:
  explicit Mesh(MeshData data) : data_(std::move(data)), bounds_(data_.ComputeBounds()) {}
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  static Asset<Mesh> Load(std::string_view path);

  const MeshData& data() const { return data_; }
  const Bounds& bounds() const { return bounds_; }
  int triangles() const { return int(data_.indices.size() / 3); }

  // For the renderer: makes its vertices the current ones, uploading them the first time.
  void Bind() const;

 private:
  MeshData data_;
  Bounds bounds_;
  mutable unsigned layout_ = 0;
  mutable unsigned buffers_[2] = {};
};

}  // namespace lumora
