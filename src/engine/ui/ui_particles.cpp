#include "engine/ui/ui_particles.h"

#include "engine/animation/particle_system.h"

namespace lumora {

LUMORA_COMPONENT(UiParticles);

void UiParticles::OnLoaded() { object()->At<ParticleSystem>("")->onScreen = true; }

void UiParticles::Paint(DrawList& list, const Rect&, float) {
  const Ref<ParticleSystem> system = object()->Get<ParticleSystem>();
  std::vector<Particle> particles;
  system->Collect(particles, /*flat=*/true);
  const DrawState state = system->drawState();
  for (const Particle& particle : particles) {
    const auto [across, along] = system->Axes(particle, kRight, kUp);
    list.AddBillboard(state, particle.position, across, along,
                      particle.color * system->color * color);
  }
}

}  // namespace lumora
