// How the particles of a system are born, move and look. A particle has no state: all of it follows
// from its seed and its age.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/curve.h"

namespace lumora {

class Fields;
class RandomStream;

// In the emitter's own space.
struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  Vec2 size{0};
  float angle = 0;
  Color color;
  float age = 0;
};

struct ParticleStyle {
  // Written as one number or as [low, high].
  struct Range {
    void Read(const Node& node);
    float Pick(RandomStream& random) const;
    float Largest() const { return std::max(std::abs(low), std::abs(high)); }

    float low = 0, high = 0;
  };
  enum class Shape { Box, Sphere, Disc, Ring };  // The last two lie flat, or face a screen.

  void Describe(Fields& f);
  // Nothing once its life is over. With `flat` it keeps to the xy plane, as on a screen.
  std::optional<Particle> At(uint64_t seed, float age, bool flat) const;
  // How far from the emitter a particle can show.
  float Reach() const;

  Range life{1, 1};
  Shape shape = Shape::Box;
  Vec3 area{0};  // Half the size of the shape that they are born in.

  Range speed;
  Vec3 direction{0, 1, 0};
  float spread = 0;  // Degrees round the direction; 180 is every way.
  Range outward;     // More speed, away from the middle of the shape.
  Vec3 gravity{0};
  float drag = 0;
  float orbit = 0;  // Degrees a second round the emitter.
  float sway = 0;   // How far they wander from their path.

  Range size{1, 1};
  float aspect = 1;  // Height over width.
  Range angle, spin;
  float tumble = 0;  // Turns a second about their own length, as a leaf falls.

  std::vector<Color> colors;  // Each takes one.
  // Over a life, from 0 to 1. Without `alpha` they fade in quickly and out slowly.
  Curve grow, tint, alpha;
};

}  // namespace lumora
