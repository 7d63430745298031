/*
 * Edits a model's polygons in place: moves, copies, roughens, splits and smooths them. Faces share
 * no corners, so the functions that must treat touching faces as one surface find their common
 * points by PointKey. A face's normal follows from the order of its corners, so whatever mirrors a
 * face must reverse that order too.
 */
#include "bake/model/face.h"

#include <map>

#include "engine/base/random.h"

namespace lumora::model {
namespace {

// Equal for points that differ only by rounding.
uint64_t PointKey(Vec3 point) {
  // Each axis is snapped to steps of 1/997.3: 0.5 and 0.5001 become 498.65 and 498.75, and both
  // round to 499.
  uint64_t key = 0;
  for (int axis = 0; axis < 3; ++axis) key = key * 2097169 + std::llround(point[axis] * 997.3);
  return key;
}

}  // namespace

Vec3 Face::Normal() const {
  // Each cross product is twice as long as its triangle's area, so a repeated corner adds nothing.
  // A face without area gives zero.
  Vec3 sum{0};
  const Vec3 first = corners[0].position;
  for (size_t i = 2; i < corners.size(); ++i) {
    sum += glm::cross(corners[i - 1].position - first, corners[i].position - first);
  }
  const float length = glm::length(sum);
  return length > 0 ? sum / length : sum;
}

void Face::Flip() { std::reverse(corners.begin(), corners.end()); }

void Transform(Faces& faces, const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals square to their surface under an uneven scale.
  const glm::mat3 normals = glm::transpose(glm::inverse(linear));
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      corner.position = matrix * Vec4(corner.position, 1);
      if (corner.normal != Vec3{0}) corner.normal = Normalized(normals * corner.normal);
    }
    if (glm::determinant(linear) < 0) face.Flip();
  }
}

void Append(Faces& faces, const Faces& more) {
  faces.insert(faces.end(), more.begin(), more.end());
}

Bounds BoundsOf(const Faces& faces) {
  if (faces.empty()) return {};
  Bounds bounds{faces[0].corners[0].position, faces[0].corners[0].position};
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) bounds.Include(corner.position);
  }
  return bounds;
}

void Jitter(Faces& faces, Vec3 reach, int seed) {
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      RandomStream random(PointKey(corner.position) * 7919 + seed);
      for (int axis = 0; axis < 3; ++axis) {
        corner.position[axis] += random.Range(-1.f, 1.f) * reach[axis];
      }
    }
  }
}

void Triangulate(Faces& faces) {
  Faces triangles;
  for (const Face& face : faces) {
    for (size_t i = 2; i < face.corners.size(); ++i) {
      triangles.push_back(
          {{face.corners[0], face.corners[i - 1], face.corners[i]}, face.band, face.glow});
    }
  }
  faces = std::move(triangles);
}

void SmoothNormals(Faces& faces) {
  std::map<uint64_t, Vec3> sums;
  // The sums must be complete before the second loop reads them.
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) sums[PointKey(corner.position)] += face.Normal();
  }
  for (Face& face : faces) {
    for (Corner& corner : face.corners) corner.normal = Normalized(sums[PointKey(corner.position)]);
  }
}

}  // namespace lumora::model
