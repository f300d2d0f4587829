#pragma once

#include "engine/render/particle_system.h"

namespace eggshelf::ParticleSystemUtility {

/// Particles that have been emitted live on.
inline void SetEmission(ParticleSystem* particleSystem, bool enabled, bool includeChild) {
  particleSystem->emissionEnabled = enabled;
  if (!includeChild) return;
  for (ParticleSystem* system : particleSystem->node()->GetAllInChildren<ParticleSystem>())
    system->emissionEnabled = enabled;
}

}  // namespace eggshelf::ParticleSystemUtility
