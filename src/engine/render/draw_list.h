// Triangles made afresh each frame (canvases, text, particles, trails), gathered into few draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace lumora {

class Texture;

enum class Blend : uint8_t { Opaque, Alpha, Additive };

enum class Stencil : uint8_t {
  Off,
  Write,     // Draws no colour; marks with the reference wherever the alpha is above one half.
  Equal,     // Draws only on pixels marked with the reference.
  NotEqual,  // Draws everywhere else.
};

// A rectangle of pixels, counted from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// How triangles are drawn. Both of their sides show.
struct DrawState {
  const Texture* texture = nullptr;  // None is white. It must outlive the frame.
  Blend blend = Blend::Alpha;
  bool grey = false;
  bool lit = false;                // In the world only: as bright as level ground, so dim at night.
  bool fog = true;                 // In the world only.
  bool depthTest = true;           // In the world only; only opaque triangles write depth.
  Stencil stencil = Stencil::Off;  // On overlays only. Every frame starts marked with 0.
  uint8_t stencilReference = 1;
  std::optional<PixelRect> scissor;

  bool operator==(const DrawState&) const = default;
};

struct DrawVertex {
  Vec3 position{0};  // World space for a Renderer; pixels from the bottom left for an overlay.
  Vec2 uv{0};        // (0, 0) is the top left of the texture.
  Color color{1, 1, 1, 1};
};

class DrawList {
 public:
  struct Command {
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // Triangles are drawn in the order given; neighbours with equal states share a draw call.
  void Add(const DrawState& state, std::span<const DrawVertex> vertices,
           std::span<const uint32_t> indices);
  // Four corners in order round the edge.
  void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
  // The whole texture on the rectangle centre +- right +- up.
  void AddBillboard(const DrawState& state, Vec3 centre, Vec3 right, Vec3 up, Color color);
  // A band from pairs of vertices: left 0, right 0, left 1, right 1...
  void AddStrip(const DrawState& state, std::span<const DrawVertex> vertices);

  // Makes the next triangles start a command of their own.
  void Split() { split_ = true; }
  void Clear();

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Command>& commands() const { return commands_; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  bool split_ = false;
};

}  // namespace lumora
