// Sparks, petals, dust and glows. It keeps a clock and nothing else: the particles of a moment are
// worked out when that moment is drawn, from seeds that never touch the game's random source.
#pragma once

#include <limits>
#include <vector>

#include "engine/animation/motion_history.h"
#include "engine/animation/particle_style.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/resources/asset.h"

namespace lumora {

class ParticleSystem : public Renderer {
 public:
  enum class Facing {
    Camera,
    Ground,  // Lying in the object's xz plane.
    Motion,  // Its height along the way that it flies.
  };

  void Describe(Fields& f) override;

  // These four also act on the systems below this one. Play leaves alone one that is emitting.
  void Play();
  void Restart();
  void Stop();   // The particles already born live out their lives.
  void Clear();  // Stops, and they vanish.

  bool emitting() const;
  bool playing() const;  // Emitting, or some particles may be left.

  // The particles of this moment, oldest first.
  void Collect(std::vector<Particle>& particles, bool flat) const;
  DrawState drawState() const;
  // Half the width and half the height of a particle's picture in the plane of `right` and `up`.
  std::pair<Vec3, Vec3> Axes(const Particle& particle, Vec3 right, Vec3 up) const;

  void Draw(DrawList& list, const View& view) override;
  std::optional<Bounds> WorldBounds() const override;

  float duration = 1;  // Of one round of emitting.
  bool loop = true;
  float delay = 0;
  float rate = 0;  // Particles a second.
  int burst = 0;   // Particles at the start of each round.
  bool playOnEnable = true;
  bool prewarm = false;     // Starts as if it had long been running.
  bool worldSpace = false;  // Particles stay behind when the object moves.
  bool realTime = false;
  float simulationSpeed = 1;

  ParticleStyle style;
  Color color;             // Multiplies that of every particle.
  Asset<Texture> texture;  // None is a plain square.
  bool additive = false;
  bool fog = true;
  Facing facing = Facing::Camera;
  bool onScreen = false;  // Set by the canvas graphic that paints it, in place of the cameras.

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  double Clock() const;
  double Elapsed() const;

  double startedAt_ = kNever;
  double emitsUntil_ = 0;  // In the system's own seconds.
  uint64_t seed_ = 0;
  MotionHistory history_;
};

}  // namespace lumora
