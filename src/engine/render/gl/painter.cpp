/*
 * Queues meshes and loose triangles, then draws them in Flush in the order they were added.
 * Neighbouring meshes of equal state become instances of one batch, while triangles go to the draw
 * list; a batch notes how many list commands came before it, which lets Flush weave the two
 * together. Flush uploads everything first and empties the queues at the end, so the view and
 * depth range that count are those set when it is called.
 */
#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace lumora::gl {
namespace {

const Texture* Sampled(const Texture* texture) {
  return texture && !texture->plain() ? texture : nullptr;
}

// What a list without a texture is drawn from. Its shader is then one that pictures already use,
// whereas one of its own would be compiled in the middle of the first frame that needs it.
const Texture& White() {
  static const Texture* white = [] {
    auto* texture = new Texture(1, 1);  // Not freed at exit, when the graphics are gone.
    texture->Update(0, 0, 1, 1, std::vector<uint8_t>(4, 255));
    return texture;
  }();
  return *white;
}

// A camera leaves its picture upside down in a texture.
Vec4 Upright(const Texture* texture, Vec4 uv) {
  if (!texture || texture->format() != Texture::Format::Target) return uv;
  // Here uv holds a scale and an offset: 1, 1, 0, 0 becomes 1, -1, 0, 1, so that a v of 0.25 is
  // read at 0.75.
  return {uv.x, -uv.y, uv.z, 1 - uv.w};
}

// Sets the blending and gives the shader's part in it.
Vec2 SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  glDepthMask(blend == Blend::Opaque);
  return Vec2(blend != Blend::Opaque, blend == Blend::Additive);
}

void SetStencil(Stencil stencil, int reference) {
  const bool write = stencil == Stencil::Write;
  Switch(GL_STENCIL_TEST, stencil != Stencil::Off);
  glColorMask(!write, !write, !write, !write);
  glStencilFunc(write                       ? GL_ALWAYS
                : stencil == Stencil::Equal ? GL_EQUAL
                                            : GL_NOTEQUAL,
                reference, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, write ? GL_REPLACE : GL_KEEP);
}

void SetScissor(const std::optional<PixelRect>& area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  // glScissor refuses a negative size and would keep the old area; a size of 0 hides everything.
  if (area) glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  if (!items.empty()) glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

MeshState MeshState::Of(const Mesh& mesh, const Material& material, uint32_t features) {
  MeshState state{&mesh,
                  Sampled(material.texture.get()),
                  nullptr,
                  features | kMesh,
                  material.blend,
                  false,
                  material.twoSided,
                  material.depthTest};
  if (material.shader == Shader::Lit) {
    state.features |= kLit;
    if (state.texture) state.emissionMap = Sampled(material.emissionMap.get());
  } else {
    state.features &= ~(kShadowed | kSoft);
  }
  if (!material.fog) state.features &= ~kFog;
  if (material.grey) state.features |= kGrey;
  if (state.emissionMap) state.features |= kEmissionMap;
  if (state.texture) {
    state.features |= material.shader == Shader::Portal ? kTextured | kPortal : kTextured;
    // Only the fraction matters to a repeating texture, and taken in double it loses little as the
    // clock runs on: 0.3 a second at 10.5 seconds is 3.15, so 0.15.
    const Vec2 scroll = glm::fract(glm::dvec2(material.scroll) * Time::now());
    state.motion = {material.tiling.x, material.tiling.y, scroll.x,
                    scroll.y,          material.offset,   material.offset2};
  }
  return state;
}

void Painter::AddMesh(MeshState state, const Mat4& world, Color color, Color emission) {
  state.mirrored = glm::determinant(glm::mat3(world)) < 0;
  const size_t commands = list_.commands().size();
  // A mesh, a quad and an equal mesh make two batches, with 0 and 1 commands before them, as the
  // quad has to come between.
  if (batches_.empty() || batches_.back().state != state ||
      batches_.back().commandsBefore != commands) {
    batches_.push_back({state, instances_.size(), 0, commands});
    // Otherwise triangles added later could join a command from before this batch, and be drawn
    // ahead of it.
    list_.Split();
  }
  ++batches_.back().count;
  // The three rows hold all of an affine matrix; the fourth is 0, 0, 0, 1 and is left out.
  const Mat4 rows = glm::transpose(world);
  instances_.push_back({{rows[0], rows[1], rows[2]}, color, emission});
}

void Painter::Flush(bool inWorld, bool fog) {
  Upload();
  size_t next = 0;
  const auto drawCommandsUpTo = [&](size_t end) {
    if (next == end) return;
    for (; next < end; ++next) DrawCommand(list_.commands()[next], inWorld, fog);
    // DrawBatch sets neither stencil, colour mask nor scissor, so what the commands left has to go
    // first.
    SetStencil(Stencil::Off, 0);
    SetScissor(std::nullopt);
  };
  for (const Batch& batch : batches_) {
    drawCommandsUpTo(batch.commandsBefore);
    DrawBatch(batch);
  }
  drawCommandsUpTo(list_.commands().size());
  // The last draw may have left depth writes off, and a later glClear of depth would then do
  // nothing.
  glDepthMask(true);
  instances_.clear();
  batches_.clear();
  list_.Clear();
}

void Painter::Upload() {
  if (!listLayout_) {
    glGenVertexArrays(1, &listLayout_);
    for (GLuint* buffer : {&vertexBuffer_, &indexBuffer_, &instanceBuffer_})
      glGenBuffers(1, buffer);
  }
  // The vertex array records the index buffer, so it has to be bound before that one.
  glBindVertexArray(listLayout_);
  Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, list_.indices());
  Stream(GL_ARRAY_BUFFER, vertexBuffer_, list_.vertices());
  SetAttribute(kPosition, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
  SetAttribute(kUv, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
  SetAttribute(kColor, 4, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, color));
  Stream(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
}

void Painter::DrawBatch(const Batch& batch) const {
  const MeshState& state = batch.state;
  const auto& motion = state.motion;
  UseProgram(state.features, Upright(state.texture, {motion[0], motion[1], motion[2], motion[3]}),
             {SetBlend(state.blend), motion[4], motion[5]});
  // SetBlend has left depth writes on for an opaque state, so a fading mesh lets the sky through
  // but still hides what comes behind it.
  if (state.fading) glEnable(GL_BLEND);
  if (state.emissionMap) state.emissionMap->Bind(kSecondUnit);
  if (state.texture) state.texture->Bind(kMainUnit);
  Switch(GL_DEPTH_TEST, state.depthTest);
  Switch(GL_CULL_FACE, !state.twoSided);
  glFrontFace(state.mirrored ? GL_CCW : GL_CW);

  state.mesh->Bind();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (size_t i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
    // OpenGL ES 3.0 has no base instance, so the batch's start goes into the attribute offsets.
    SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance),
                 batch.first * sizeof(Instance) + i * sizeof(Vec4));
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, state.mesh->triangles() * 3, GL_UNSIGNED_INT, nullptr,
                          batch.count);
  CountDraw(state.mesh->triangles() * batch.count);
}

void Painter::DrawCommand(const DrawList::Command& command, bool inWorld, bool fog) const {
  const DrawState& state = command.state;
  const Texture* texture = Sampled(state.texture);
  if (!texture) texture = &White();
  uint32_t features = kList | kTextured;
  if (fog && state.fog) features |= kFog;
  if (inWorld && state.lit) features |= kLit;
  if (state.grey) features |= kGrey;
  if (state.stencil == Stencil::Write) features |= kCutOut;
  UseProgram(features, Upright(texture, {1, 1, 0, 0}), {SetBlend(state.blend), 0, 0});
  texture->Bind(kMainUnit);
  Switch(GL_DEPTH_TEST, inWorld && state.depthTest);
  glDisable(GL_CULL_FACE);
  SetStencil(state.stencil, state.stencilReference);
  SetScissor(state.scissor);
  glBindVertexArray(listLayout_);
  // The offset is in bytes: a command that starts at index 6 begins at 24. DrawList::Add has
  // already shifted the indices.
  glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
  CountDraw(command.indexCount / 3);
}

}  // namespace lumora::gl
