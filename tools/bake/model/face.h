// The polygons that a model is made of while it is being built.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace lumora::model {

struct Corner {
  Vec3 position{0};
  float along = 0;  // 0 to 1 over the shape's length; gradients follow it.
  Vec2 uv{0};
  Color color;
  Vec3 normal{0};  // Zero takes the face's.
  float mist = 0;
};

// Convex, with its corners clockwise as seen from outside.
struct Face {
  std::vector<Corner> corners;
  int band = 0;  // The stretch of a lathe or tube that it belongs to.
  float glow = 0;

  Vec3 Normal() const;
  void Flip();
};

using Faces = std::vector<Face>;

// A mirroring matrix keeps the faces turned outwards.
void Transform(Faces& faces, const Mat4& matrix);
void Append(Faces& faces, const Faces& more);
Bounds BoundsOf(const Faces& faces);
// Moves each point by up to `reach`. Equal points move alike, so the surface stays closed.
void Jitter(Faces& faces, Vec3 reach, int seed);
void Triangulate(Faces& faces);
void SmoothNormals(Faces& faces);

}  // namespace lumora::model
