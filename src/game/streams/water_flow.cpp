/*
 * Keeps a chain of particles that leave the nozzle and bend towards gravity. Every frame it emits,
 * trims and moves them before it skins the chain, so the mesh shows this frame's positions.
 */
#include "game/streams/water_flow.h"

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace eggshelf {

void WaterFlow::Update() {
  PupulateParticles();
  PopulateMesh();
}

void WaterFlow::PupulateParticles() {
  Emit();
  if (std::ssize(particles_) > maxParticles) particles_.pop_back();
  // The first one's local position stays zero, which holds the tube to the nozzle however the node
  // moves.
  for (Particle& particle : particles_ | std::views::drop(1)) {
    // A blend towards the gravity vector, not a sum, so the speed levels off instead of growing
    // without end.
    particle.velocity = Lerp(particle.velocity, physics::kGravity, Time::Delta());
    particle.position += particle.velocity * Time::Delta();
    particle.localPosition = node()->InverseTransformPoint(particle.position);
  }
}

void WaterFlow::Emit() {
  constexpr float kSpacing = 0.02f;  // How far the newest must have gone, in the node's units.
  const Vec3 jet = node()->forward() * flowForce;
  const auto leaving = [this](Vec3 velocity) {
    return Particle{velocity, node()->position(), kZero, valve};
  };
  if (particles_.empty()) {
    // Two at once, because the spacing test below reads `particles_[1]`.
    particles_ = {leaving(kZero), leaving(Lerp(Normalized(physics::kGravity), jet, valve))};
  } else if (glm::length(particles_[1].localPosition) > kSpacing) {
    particles_.insert(particles_.begin() + 1, leaving(jet * valve));
  }
}

void WaterFlow::PopulateMesh() {
  Skin(particles_, shape.vertices.size(), [this](const Particle& particle, size_t j, float) {
    return shape.vertices[j] * (particle.volume * flowSize * shape.size);
  });
}

}  // namespace eggshelf
