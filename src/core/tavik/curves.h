// Curves that a designer lays out on an object. Their points are local to it; results are in the
// world.
#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace lumora {

class CurveBehaviour : public Behaviour {
 public:
  Vec3 GetPoint(float t) const { return object()->TransformPoint(LocalPoint(t)); }
  Vec3 GetVelocity(float t) const { return object()->worldMatrix() * Vec4(LocalVelocity(t), 0); }
  Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }

 protected:
  // Lays the points out along x, a unit apart.
  static void LayOutStraight(std::span<Vec3> points);

 private:
  virtual Vec3 LocalPoint(float t) const = 0;
  virtual Vec3 LocalVelocity(float t) const = 0;
};

class BezierQuadratic : public CurveBehaviour {
 public:
  BezierQuadratic() { Reset(); }
  void Describe(Fields& f) override { f("points", points); }
  void Reset() { LayOutStraight(points); }

  std::array<Vec3, 3> points;

 private:
  Vec3 LocalPoint(float t) const override;
  Vec3 LocalVelocity(float t) const override;
};

class BezierCurve : public CurveBehaviour {
 public:
  BezierCurve() { Reset(); }
  void Describe(Fields& f) override { f("points", points); }
  void Reset() { LayOutStraight(points); }

  std::array<Vec3, 4> points;

 private:
  Vec3 LocalPoint(float t) const override;
  Vec3 LocalVelocity(float t) const override;
};

// A cubic curve for `t` up to 1, then a straight piece to the last point, reached at 2.
class PathCurveHelper : public CurveBehaviour {
 public:
  PathCurveHelper() { Reset(); }
  void Describe(Fields& f) override { f("points", points)("_circleCenter", _circleCenter); }
  void Reset() { LayOutStraight(points); }

  std::array<Vec3, 5> points;
  Ref<Object> _circleCenter;

 private:
  Vec3 LocalPoint(float t) const override;
  Vec3 LocalVelocity(float t) const override;
};

class Line : public Behaviour {
 public:
  void Describe(Fields& f) override { f("_start", _start)("_end", _end); }
  Vec3 GetPoint(float t) const { return object()->TransformPoint(Lerp(_start, _end, t)); }

  Vec3 _start{0};
  Vec3 _end{0};
};

// Markers for a field that a tool should show without letting it be changed.
struct ReadOnlyPropertyAttribute {};
struct ReadOnlyObjectAttribute : ReadOnlyPropertyAttribute {};
struct ReadOnlyValueAtribute : ReadOnlyPropertyAttribute {};
struct ReadOnlyVector3Attribute : ReadOnlyPropertyAttribute {};

}  // namespace lumora
