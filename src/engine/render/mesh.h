// A model ready to be drawn. A baked one is read from disk when it is first used, and its
// triangles leave memory once they are uploaded: only the graphics driver holds them then.
#pragma once

#include <string>

#include "engine/render/mesh_data.h"
#include "engine/resources/asset.h"

namespace lumora {

class Mesh {
 public:
  explicit Mesh(MeshData data)
      : data_(std::move(data)), bounds_(data_.ComputeBounds()), indexCount_(data_.indices.size()) {}
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  static Asset<Mesh> Load(std::string_view path);

  // A baked mesh reads its triangles again if they have been uploaded.
  const MeshData& data() const;
  const Bounds& bounds() const {
    if (!measured_) Measure();
    return bounds_;
  }
  int triangles() const {
    if (!measured_) Measure();
    return int(indexCount_ / 3);
  }

  // For the renderer: makes its vertices the current ones, uploading them the first time.
  void Bind() const;
  // A baked mesh that has not been drawn for a while hands its vertices back to the driver, and
  // reads them again if it is drawn once more. Seconds are those of Time::realNow.
  static void ReleaseIdle(double now);

 private:
  void Read() const;
  // Reads it for its size alone: many are measured that are never drawn.
  void Measure() const;
  void ForgetTriangles() const;
  void ForgetUpload() const;

  std::string path_;  // Empty for one made in code.
  mutable bool measured_ = true, held_ = true;
  mutable MeshData data_;
  mutable Bounds bounds_;
  mutable size_t indexCount_ = 0;
  mutable double lastBound_ = 0;
  mutable unsigned layout_ = 0;
  mutable unsigned buffers_[2] = {};
};

}  // namespace lumora
