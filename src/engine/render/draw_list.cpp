/*
 * Appends triangles to one shared vertex array and one shared index array, and records runs of
 * equal state as commands. The shape helpers all end in Add, which alone decides whether a run
 * goes on or a new one starts.
 */
#include "engine/render/draw_list.h"

namespace lumora {

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices,
                   std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  if (split_ || commands_.empty() || commands_.back().state != state) {
    commands_.push_back({state, static_cast<uint32_t>(indices_.size()), 0});
    split_ = false;
  }
  // Callers count from 0 within their own vertices: with 540 already stored, index 2 becomes 542.
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t index : indices) indices_.push_back(base + index);
  commands_.back().indexCount += indices.size();
}

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners) {
  static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  Add(state, corners, kIndices);
}

void DrawList::AddBillboard(const DrawState& state, Vec3 centre, Vec3 right, Vec3 up, Color color) {
  AddQuad(state, {{{centre - right - up, {0, 1}, color},
                   {centre - right + up, {0, 0}, color},
                   {centre + right + up, {1, 0}, color},
                   {centre + right - up, {1, 1}, color}}});
}

void DrawList::AddStrip(const DrawState& state, std::span<const DrawVertex> vertices) {
  std::vector<uint32_t> indices;
  // Written as i + 2 because size() - 2 would wrap round below two vertices; six vertices give
  // four triangles.
  for (uint32_t i = 0; i + 2 < vertices.size(); ++i)
    indices.insert(indices.end(), {i, i + 1, i + 2});
  Add(state, vertices, indices);
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

}  // namespace lumora
