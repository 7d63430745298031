/*
 * Draws a particle system's particles as billboards into a canvas's draw list. Loading sets the
 * system up for the screen; each Paint collects its particles afresh.
 */
#include "engine/ui/ui_particles.h"

#include "engine/animation/particle_system.h"

namespace lumora {

LUMORA_COMPONENT(UiParticles);

void UiParticles::OnLoaded() {
  system_ = object()->At<ParticleSystem>("");
  system_->onScreen = true;
  system_->realTime = true;
}

void UiParticles::Paint(DrawList& list, const Rect& /*rect*/, float /*pixelsPerUnit*/) {
  if (!system_) return;
  std::vector<Particle> particles;
  system_->Collect(particles, true);
  const DrawState state = system_->drawState();
  for (const Particle& particle : particles) {
    const auto [across, along] = system_->Axes(particle, kRight, kUp);
    // Three colours multiply, so this graphic's own tint also fades the whole effect.
    list.AddBillboard(state, particle.position, across, along,
                      particle.color * system_->color * color);
  }
}

}  // namespace lumora
