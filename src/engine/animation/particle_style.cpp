/*
 * Works out a particle from its seed and age alone. At draws its random numbers in an order that
 * depends on the style and on `flat` but never on the age, so one seed means one path through a
 * whole life. Moving or adding a draw changes every later one. Distances under drag have closed
 * forms, which Reach uses as well to estimate how far particles show.
 */
#include "engine/animation/particle_style.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace lumora {
namespace {

constexpr float kFadeIn = 0.1f, kFadeOut = 0.45f;  // Of a life.
constexpr float kSwayRate = 2.2f;                  // Radians a second.
constexpr float kMostGrowth = 3;                   // Assumed of `grow`, for culling.

Vec3 BirthPlace(ParticleStyle::Shape shape, RandomStream& random, bool flat) {
  using enum ParticleStyle::Shape;
  if (shape == Sphere) return random.InsideUnitSphere();
  if (shape == Box) {
    return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  }
  const float turn = random.Range(0.f, 2 * kPi);
  // The root spreads points evenly over the disc's area: a draw of 0.25 lands at half the radius.
  // A ring stays at the rim.
  const Vec2 point =
      Vec2{std::cos(turn), std::sin(turn)} * (shape == Ring ? 1 : std::sqrt(random.Value()));
  // Off a screen the shape lies in xz, with a random height that the area's y scales; a y of 0
  // keeps it level.
  return flat ? Vec3{point, 0} : Vec3{point.x, random.Range(-1.f, 1.f), point.y};
}

Vec3 WithinCone(Vec3 axis, float degrees, RandomStream& random, bool flat) {
  if (degrees <= 0) return axis;
  if (flat) return AngleAxis(random.Range(-degrees, degrees), kForward) * axis;
  // An even draw of the cosine covers the cone's cap of the sphere evenly. At 180 degrees it runs
  // from -1 to 1, which is every direction. The axis must have unit length.
  const float along = random.Range(std::cos(degrees * kDegToRad), 1.f);
  const float across = std::sqrt(1 - along * along), turn = random.Range(0.f, 2 * kPi);
  return Quat(kUp, axis) * Vec3{across * std::cos(turn), along, across * std::sin(turn)};
}

// How many seconds' worth of its first speed a particle has travelled by this age.
float Coasted(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

// The same for a steady pull.
float Fallen(float age, float drag) {
  // This is Coasted summed over the age. Without drag, a pull of 1 has moved a particle 2 units
  // after 2 seconds.
  return drag > 0 ? (age - Coasted(age, drag)) / drag : age * age / 2;
}

}  // namespace

void ParticleStyle::Range::Read(const Node& node) {
  const Vec2 ends = node.ToVec2();
  low = ends.x;
  high = ends.y;
}

float ParticleStyle::Range::Pick(RandomStream& random) const {
  return Lerp(low, high, random.Value());
}

void ParticleStyle::Describe(Fields& f) {
  f("life", life)("shape", shape)("area", area)("speed", speed)("direction", direction);
  f("spread", spread)("outward", outward)("gravity", gravity)("drag", drag)("orbit", orbit);
  f("sway", sway)("size", size)("aspect", aspect)("angle", angle)("spin", spin)("tumble", tumble);
  f("colors", colors)("grow", grow)("tint", tint)("alpha", alpha);
}

std::optional<Particle> ParticleStyle::At(uint64_t seed, float age, bool flat) const {
  RandomStream random(RandomStream(seed).Next());
  const float t = age / life.Pick(random);
  // Written this way round, the test also turns away the NaN of an age of 0 in a life of 0.
  if (!(t < 1)) return {};

  Particle particle;
  particle.age = age;
  const Vec3 place = BirthPlace(shape, random, flat) * area;
  Vec3 launch = WithinCone(Normalized(direction), spread, random, flat);
  launch *= speed.Pick(random);
  launch += Normalized(place) * outward.Pick(random);
  particle.position = place + launch * Coasted(age, drag) + gravity * Fallen(age, drag);
  // This is the exact rate of change of the position above, before sway and orbit, which alter
  // only the position.
  particle.velocity = launch * std::exp(-drag * age) + gravity * Coasted(age, drag);

  // Drawn even when nothing sways, because tumble uses it too and the draws after it must not
  // shift.
  const float phase = random.Range(0.f, 2 * kPi);
  if (sway != 0) {
    const float wave = phase + kSwayRate * age;
    particle.position +=
        sway * Vec3{std::sin(wave), 0.4f * std::sin(1.7f * wave), std::cos(0.8f * wave)};
  }
  // Orbit comes after sway, so the wandering is carried round the emitter as well.
  if (orbit != 0) {
    particle.position = AngleAxis(orbit * age, flat ? kForward : kUp) * particle.position;
  }
  if (flat) particle.position.z = 0;

  particle.size = Vec2{1, aspect} * size.Pick(random) * (grow.empty() ? 1 : grow.At(t).x);
  // The width follows a cosine and goes negative for half of each turn, which mirrors the particle
  // as if its back were showing.
  if (tumble != 0) particle.size.x *= std::cos(phase + 2 * kPi * tumble * age);
  particle.angle = angle.Pick(random);
  particle.angle += spin.Pick(random) * age;

  if (!colors.empty()) particle.color = colors[random.Range(0, int(colors.size()))];
  if (!tint.empty()) {
    const Vec4 shade = tint.At(t);
    particle.color = particle.color * Color{shade.r, shade.g, shade.b, shade.a};
  }
  // The fade is half at 0.05 of a life, full from 0.1 to 0.55, and half again at 0.775.
  particle.color.a *=
      alpha.empty() ? Clamp01(std::min(t / kFadeIn, (1 - t) / kFadeOut)) : alpha.At(t).x;
  return particle;
}

float ParticleStyle::Reach() const {
  const float age = life.Largest();
  // Adds the parts up at their largest, as if they all pointed the same way, at the end of the
  // longest life.
  return glm::length(area) + (speed.Largest() + outward.Largest()) * Coasted(age, drag) +
         glm::length(gravity) * Fallen(age, drag) + sway +
         size.Largest() * std::max(aspect, 1.f) * (grow.empty() ? 1 : kMostGrowth);
}

}  // namespace lumora
