/*
 * Shows particles without stepping them. A run keeps little more than a seed, a start and an end
 * of emission; Collect works out from the clock which births can still be alive and asks the style
 * for each. Begin starts a run, while Play, Restart, Stop and Clear act on all the systems that
 * GetAllInChildren finds. Draw takes the collected particles into the world and, with worldSpace,
 * shifts each by the emitter's motion since its birth.
 */
#include "engine/animation/particle_system.h"

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

// Keeps the seeds of a system's bursts apart from those of its steady stream.
constexpr uint64_t kBurstSeeds = uint64_t{1} << 40;

}  // namespace

LUMORA_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& f) {
  Renderer::Describe(f);
  f("duration", duration)("loop", loop)("delay", delay)("rate", rate)("burst", burst);
  f("playOnEnable", playOnEnable)("prewarm", prewarm)("worldSpace", worldSpace);
  f("realTime", realTime)("simulationSpeed", simulationSpeed);
  f("color", color)("texture", texture)("additive", additive)("fog", fog)("facing", facing);
  style.Describe(f);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  startedAt_ = kNever;
  history_.Stop();
}

void ParticleSystem::Begin() {
  static RandomStream seeds;
  if (!running()) return;
  seed_ = seeds.Next();
  startedAt_ = Clock();
  // Measured on the scale of Elapsed, so the delay is not part of it.
  emitsUntil_ = loop ? kNever : duration;
  // The history counts game seconds and a life counts simulated ones: a life of 2 at a speed of 2
  // needs 1 second.
  if (worldSpace) history_.Start(*object(), style.life.Largest() / simulationSpeed);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) {
    // A system that still emits keeps its run; Restart gives it a new one with a new seed.
    if (!system->emitting()) system->Begin();
  }
}

void ParticleSystem::Restart() {
  for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) {
    // Only births end here, and the living particles finish their lives. Clear makes them vanish
    // at once.
    if (system->emitting()) system->emitsUntil_ = system->Elapsed();
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) {
    system->startedAt_ = kNever;
  }
}

double ParticleSystem::Clock() const { return realTime ? Time::realNow() : Time::now(); }

// Negative during the delay, which counts in simulated seconds: a delay of 1 at a speed of 2 lasts
// half a second.
double ParticleSystem::Elapsed() const { return (Clock() - startedAt_) * simulationSpeed - delay; }

bool ParticleSystem::emitting() const { return startedAt_ != kNever && Elapsed() < emitsUntil_; }

bool ParticleSystem::playing() const {
  if (startedAt_ == kNever) return false;
  // A single burst has its only birth at 0. With a duration of 1 and a life of 2 it is over at 2,
  // whereas a steady stream goes on until 3.
  const double lastBirth = rate > 0 || loop ? emitsUntil_ : 0;
  return Elapsed() < std::max(emitsUntil_, lastBirth + style.life.Largest());
}

void ParticleSystem::Collect(std::vector<Particle>& particles, bool flat) const {
  if (!playing()) return;
  const double now = Elapsed();
  // Anything born before this has outlived the longest life. Prewarm lets births lie before the
  // start, so the first frame already shows a full stream.
  const double earliest = std::max(now - style.life.Largest(), prewarm ? -kNever : 0);
  const auto each = [&](double interval, int count, uint64_t seed) {
    // Births fall on multiples of the interval. At 10 a second, with a life of 1 and a time of
    // 3.05, n runs from 21 to 30.
    for (auto n = int64_t(std::ceil(earliest / interval));; ++n) {
      const double birth = n * interval;
      if (birth > now || birth >= emitsUntil_) return;
      for (int i = 0; i < count; ++i) {
        // The seed follows from the number of the birth, so a particle is the same one in every
        // frame.
        const auto particle = style.At(seed + n * count + i, float(now - birth), flat);
        if (particle) particles.push_back(*particle);
      }
    }
  };
  // Bursts repeat once per duration. Without a loop only the one at 0 comes, since a birth at the
  // duration itself is already too late.
  if (burst > 0 && duration > 0) each(duration, burst, seed_ + kBurstSeeds);
  if (rate > 0) each(1.0 / rate, 1, seed_);
}

DrawState ParticleSystem::drawState() const {
  DrawState state;
  state.texture = texture.get();
  state.blend = additive ? Blend::Additive : Blend::Alpha;
  state.fog = fog;
  state.lit = material && material->shader == Shader::Lit;
  return state;
}

std::pair<Vec3, Vec3> ParticleSystem::Axes(const Particle& particle, Vec3 right, Vec3 up) const {
  // The angle turns the billboard's up axis along the motion as seen on the given plane: a
  // velocity straight to the right gives -90 degrees.
  const float angle = facing == Facing::Motion ? std::atan2(-glm::dot(particle.velocity, right),
                                                            glm::dot(particle.velocity, up))
                                               : particle.angle * kDegToRad;
  const float cos = std::cos(angle), sin = std::sin(angle);
  return {(right * cos + up * sin) * (particle.size.x / 2),
          (up * cos - right * sin) * (particle.size.y / 2)};
}

void ParticleSystem::Draw(DrawList& list, const View& view) {
  if (onScreen) return;
  // Shared by all systems to keep its memory between calls, so two threads must not draw at once.
  static std::vector<Particle> particles;
  particles.clear();
  Collect(particles, false);

  const Object& emitter = *object();
  const Mat4& matrix = emitter.worldMatrix();
  // Sizes follow the scale of the x axis alone.
  const float scale = glm::length(Vec3(matrix[0]));
  const Vec3 right = facing == Facing::Ground ? emitter.right() : view.right;
  const Vec3 up = facing == Facing::Ground ? emitter.forward() : view.up;
  const DrawState state = drawState();
  const Color tint = material ? color * material->color : color;
  for (Particle& particle : particles) {
    Vec3 centre = matrix * Vec4(particle.position, 1);
    if (worldSpace) {
      // The age is in simulated seconds, and the division turns it into the game time that the
      // history uses.
      centre += history_.At(Time::now() - particle.age / simulationSpeed) - emitter.position();
    }
    // The 0 keeps the emitter's position out of a direction.
    particle.velocity = matrix * Vec4(particle.velocity, 0);
    particle.size *= scale;
    const auto [across, along] = Axes(particle, right, up);
    list.AddBillboard(state, centre, across, along, particle.color * tint);
  }
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
  const Vec3 position = object()->position();
  Bounds bounds{position, position};
  // Particles in world space stay behind where the emitter was, so its past positions count too.
  // Otherwise there are no samples, and the box surrounds the present position.
  for (const MotionHistory::Sample& sample : history_.samples()) bounds.Include(sample.position);
  const Vec3 reach = glm::abs(object()->worldScale()) * style.Reach();
  return Bounds{bounds.min - reach, bounds.max + reach};
}

}  // namespace lumora
