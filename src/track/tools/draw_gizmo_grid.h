// A grid of lines in its object's space, for judging where things stand on a road.
#pragma once

#include "engine/render/renderer.h"

namespace lumora {

class DrawGizmoGrid : public Renderer {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
  };

  void Describe(Fields& f) override;
  void Draw(DrawList& list, const View& view) override;

  // Moves the object to the origin, and names it if it has no name.
  void Reset();
  // In the object's space: those along the grid, then those across.
  std::vector<Line> Lines() const;

  float gridScale = 1;
  int minX = -6, minY = 0, maxX = 6;
  Vec3 gridOffset{0};
  bool topDownGrid = true;  // Lies flat, rather than standing upright.
  int gizmoMajorLines = 2;
  int gridHeight = 6;
  Color gizmoLineColor{1, 0, 0, 1};

 private:
  Vec3 PointAt(int x, int y) const;
  Color ColorOf(int index) const;
};

}  // namespace lumora
