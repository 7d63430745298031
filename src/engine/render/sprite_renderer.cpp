/*
 * Draws a flat picture in its object's plane or turned towards the camera, and gives a box that
 * holds it either way.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/texture.h"

namespace lumora {

LUMORA_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("texture", texture)("color", color)("size", size)("offset", offset)("blend", blend);
  f("billboard", billboard)("fog", fog);
}

void SpriteRenderer::Draw(DrawList& list, const View& view) {
  if (color.a <= 0) return;
  const Mat4& world = object()->worldMatrix();
  // The first two columns carry the object's scale as well as its axes, and a billboard keeps only
  // their lengths.
  Vec3 right = world[0], up = world[1];
  if (billboard) {
    right = view.right * glm::length(right);
    up = view.up * glm::length(up);
  }
  list.AddBillboard({.texture = texture.get(), .blend = blend, .fog = fog},
                    Vec3(world[3]) + right * offset.x + up * offset.y, right * size.x / 2.f,
                    up * size.y / 2.f, color);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
  const Mat4& world = object()->worldMatrix();
  // Half the size plus the offset: size 2 by 1 with offset (1, 0) gives (2, 0.5), a reach of 2.5
  // at unit scale.
  const Vec2 corner = size / 2.f + glm::abs(offset);
  const float reach = glm::length(world[0]) * corner.x + glm::length(world[1]) * corner.y;
  return Bounds{Vec3(world[3]) - reach, Vec3(world[3]) + reach};
}

}  // namespace lumora
