// A band through given points.
#pragma once

#include "engine/animation/ribbon_renderer.h"

namespace lumora {

class LineRenderer : public RibbonRenderer {
 public:
  void Describe(Fields& f) override;

  std::vector<Vec3> points;
  bool worldSpace = true;  // Otherwise the points move with the object.

 private:
  std::vector<Point> Path() const override;
};

}  // namespace lumora
