// A model ready to be drawn. A baked one is read from disk when it is first used.
#pragma once

#include <string>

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

  const MeshData& data() const {
    if (!unreadPath_.empty()) Read();
    return data_;
  }
  const Bounds& bounds() const {
    if (!unreadPath_.empty()) Read();
    return bounds_;
  }
  int triangles() const { return int(data().indices.size() / 3); }

  // For the renderer: makes its vertices the current ones, uploading them the first time.
  void Bind() const;

 private:
  void Read() const;

  mutable std::string unreadPath_;
  mutable MeshData data_;
  mutable Bounds bounds_;
  mutable unsigned layout_ = 0;
  mutable unsigned buffers_[2] = {};
};

}  // namespace lumora
