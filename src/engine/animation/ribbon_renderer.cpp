/*
 * Turns the points that a subclass returns from Path into a strip of vertices, two for each point,
 * shaded and narrowed by curves over the band's length. Draw and WorldBounds each ask for the path
 * anew, so neither keeps state between calls.
 */
#include "engine/animation/ribbon_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace lumora {

void RibbonRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("color", color)("width", width)("taper", taper)("tint", tint)("texture", texture);
  f("additive", additive)("flat", flat);
}

void RibbonRenderer::Draw(DrawList& list, const View& view) {
  const std::vector<Point> path = Path();
  if (path.size() < 2) return;

  std::vector<DrawVertex> strip;
  strip.reserve(path.size() * 2);
  for (size_t i = 0; i < path.size(); ++i) {
    const auto [position, along] = path[i];
    // The heading runs from the point before to the point after, which smooths corners; at either
    // end the point itself stands in for the missing neighbour.
    const Vec3 heading =
        path[std::min(i + 1, path.size() - 1)].position - path[i > 0 ? i - 1 : 0].position;
    const Vec3 side = Normalized(glm::cross(heading, flat ? kUp : view.position - position)) *
                      (width / 2 * (taper.empty() ? 1 : taper.At(along).x));
    const Vec4 shade = tint.empty() ? Vec4{1} : tint.At(along);
    const Color shown = color * Color{shade.r, shade.g, shade.b, shade.a};
    strip.push_back({position - side, {0, along}, shown});
    strip.push_back({position + side, {1, along}, shown});
  }
  DrawState state;
  state.texture = texture.get();
  state.blend = additive ? Blend::Additive : Blend::Alpha;
  list.AddStrip(state, strip);
}

std::optional<Bounds> RibbonRenderer::WorldBounds() const {
  Bounds bounds{object()->position(), object()->position()};
  for (const Point& point : Path()) bounds.Include(point.position);
  // An untapered band reaches half its width from the path, so a margin of the whole width holds
  // tapers up to 2.
  return Bounds{bounds.min - width, bounds.max + width};
}

}  // namespace lumora
