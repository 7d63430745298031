/*
 * Lays text out flat at a fixed size, then carries each vertex into the scene along two axes,
 * either the view's or the object's own.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kLayoutSize = 36;  // Also how many pixels high its pictures are.
constexpr float kOutlineWidth = 0.08f;

}  // namespace

LUMORA_COMPONENT(WorldText);

void WorldText::Describe(Fields& f) {
  Renderer::Describe(f);
  f("text", text)("size", size)("color", color)("outline", outline)("faceCamera", faceCamera);
}

std::optional<Bounds> WorldText::WorldBounds() const {
  const Vec3 reach(size * text.size() / 2);  // Generous: no character is wider than its bytes.
  return Bounds{-reach, reach}.Transformed(object()->worldMatrix());
}

void WorldText::Draw(DrawList& list, const View& view) {
  const TextBlock block = LayOutText(text, {.size = kLayoutSize});
  DrawList flat;
  // The block's origin is its top left corner with y up, so half its width to the left and half
  // its height upwards centres it.
  PaintText(flat, block, block.extent * Vec2(-0.5f, 0.5f), {color, outline, kOutlineWidth});
  // The state is taken from the first command below, so there must be one.
  if (flat.commands().empty()) return;

  // Dividing by kLayoutSize turns 36 layout units into `size` scene units, before the object's own
  // scale.
  const Vec3 scale = object()->worldScale() * size / kLayoutSize;
  const Vec3 right = (faceCamera ? view.right : object()->right()) * scale.x;
  const Vec3 up = (faceCamera ? view.up : object()->up()) * scale.y;
  std::vector<DrawVertex> vertices = flat.vertices();
  for (DrawVertex& vertex : vertices) {
    vertex.position = object()->position() + right * vertex.position.x + up * vertex.position.y;
  }
  list.Add(flat.commands().front().state, vertices, flat.indices());
}

}  // namespace lumora
