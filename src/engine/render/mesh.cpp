/*
 * Moves a model's triangles between disk, memory and the graphics driver. Bind uploads them at the
 * first draw and, for a mesh with a path, then drops the copy in memory and enters the mesh in the
 * list that ReleaseIdle goes through. A release clears only the upload, so the next Bind reads the
 * resource again. Bounds and triangle count outlive both copies.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gl/context.h"
#include "engine/render/gl/program.h"
#include "engine/resources/resources.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

// Long enough that what comes and goes within a run stays, short enough that another world's
// scenery or the home's realms do not wait through the whole of one.
constexpr double kIdleSeconds = 20;

// The baked meshes that the driver holds.
std::vector<const Mesh*>& Uploaded() {
  // Allocated and left alive for good, so that a mesh destroyed while the program exits can still
  // take itself off the list.
  static std::vector<const Mesh*>& meshes = *new std::vector<const Mesh*>;
  return meshes;
}

}  // namespace

Mesh::~Mesh() { ForgetUpload(); }

void Mesh::ForgetUpload() const {
  if (!layout_) return;
  if (!path_.empty()) std::erase(Uploaded(), this);
  // Without a context there is nothing to call the driver with, so the names are just dropped.
  if (gl::HasContext()) {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(2, buffers_);
  }
  layout_ = buffers_[0] = buffers_[1] = 0;
}

void Mesh::ReleaseIdle(double now) {
  static double lastLook = 0;
  // Looks through the list at most once a second, however often it is called.
  if (now - lastLook < 1) return;
  lastLook = now;
  // A copy, because ForgetUpload erases from the list itself.
  const std::vector<const Mesh*> all = Uploaded();
  for (const Mesh* mesh : all) {
    if (now - mesh->lastBound_ > kIdleSeconds) mesh->ForgetUpload();
  }
}

Asset<Mesh> Mesh::Load(std::string_view path) {
  const auto mesh = std::make_shared<Mesh>(MeshData());
  mesh->path_ = path;
  // The constructor marked the empty data as measured and held; clearing both makes the first use
  // read the file.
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
  ForgetTriangles();
}

void Mesh::ForgetTriangles() const {
  data_ = MeshData();
  held_ = false;
}

void Mesh::Bind() const {
  lastBound_ = Time::realNow();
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
  // A mesh made in code has no resource to read again, so it keeps its triangles and stays off the
  // list.
  if (path_.empty()) return;
  ForgetTriangles();
  Uploaded().push_back(this);
}

}  // namespace lumora
