// A band left behind by a moving object. Its curves run from the object (0) to the tail (1).
#pragma once

#include "engine/animation/motion_history.h"
#include "engine/animation/ribbon_renderer.h"

namespace lumora {

class TrailRenderer : public RibbonRenderer {
 public:
  void Describe(Fields& f) override;

  // Where the object has been, oldest first.
  std::vector<Vec3> points() const;
  void Clear() { history_.Clear(); }

  float seconds = 0.5f;  // How long the trail lasts; read when it is enabled.

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::vector<Point> Path() const override;

  MotionHistory history_;
};

}  // namespace lumora
