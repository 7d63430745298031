/*
 * Builds the grid afresh from its settings at each draw, as coloured lines in the object's space,
 * then turns each line into a thin strip that faces the viewer.
 */
#include "track/tools/draw_gizmo_grid.h"

namespace lumora {
namespace {

constexpr float kHalfWidth = 0.025f;
constexpr float kMinorAlpha = 0.25f;
constexpr float kAxisTint = 0.75f;

}  // namespace

LUMORA_COMPONENT(DrawGizmoGrid);

void DrawGizmoGrid::Describe(Fields& f) {
  Renderer::Describe(f);
  f("gridScale", gridScale)("minX", minX)("minY", minY)("maxX", maxX)("gridOffset", gridOffset);
  f("topDownGrid", topDownGrid)("gizmoMajorLines", gizmoMajorLines)("gridHeight", gridHeight);
  f("gizmoLineColor", gizmoLineColor);
}

void DrawGizmoGrid::Reset() {
  if (object()->name.empty()) object()->name = "~~ GIZMO GRID ~~";
  object()->SetPosition(Vec3{0});
}

Vec3 DrawGizmoGrid::PointAt(int x, int y) const {
  return (topDownGrid ? Vec3(x, 0, y) : Vec3(x, y, 0)) * gridScale + gridOffset;
}

Color DrawGizmoGrid::ColorOf(int index) const {
  // The two lines through index 0 stand out by a quarter of white: a red grid gets (1, 0.25,
  // 0.25).
  if (index == 0) return Lerp(kWhite, gizmoLineColor, kAxisTint);
  // The first test keeps a zero setting from dividing by zero. Negative indices work too: with 2,
  // line -4 is major and -3 is faint.
  const bool major = gizmoMajorLines > 0 && index % gizmoMajorLines == 0;
  return major ? gizmoLineColor : gizmoLineColor.WithAlpha(gizmoLineColor.a * kMinorAlpha);
}

std::vector<DrawGizmoGrid::Line> DrawGizmoGrid::Lines() const {
  std::vector<Line> lines;
  // Both ends are included, so -6 to 6 gives 13 lines.
  for (int x = minX; x <= maxX; ++x)
    lines.push_back({PointAt(x, minY), PointAt(x, gridHeight), ColorOf(x)});
  for (int y = minY; y <= gridHeight; ++y)
    lines.push_back({PointAt(minX, y), PointAt(maxX, y), ColorOf(y)});
  return lines;
}

void DrawGizmoGrid::Draw(DrawList& list, const View& view) {
  for (const Line& line : Lines()) {
    const Vec3 from = object()->TransformPoint(line.from), to = object()->TransformPoint(line.to);
    // The cross product is square to both the line and the sight line, which keeps the strip's
    // width turned to the camera.
    const Vec3 across = Normalized(glm::cross(to - from, from - view.position)) * kHalfWidth;
    list.AddBillboard({}, (from + to) / 2.f, across, (to - from) / 2.f, line.color);
  }
}

}  // namespace lumora
