/*
 * Simulates a poured stream as a chain of particles and skins a tube over it. On each update the
 * first particle is set at the node, the others follow the one before them, and the mesh is then
 * built from the result. Raycast walks the same chain for the first hit and marks the particles
 * past it, which the next mesh build draws with no width.
 */
#include "game/streams/sauce_flow.h"

#include "engine/physics/physics.h"
#include "game/streams/sauce_utility.h"

namespace eggshelf {
namespace {

constexpr float kMaxLength = 15;
constexpr float kFlowForce = 0.5f;
constexpr float kGravityMultiplier = 0.01f;
constexpr float kInertion = 0.9f;  // The share of the way to its place that a particle goes.

}  // namespace

void SauceFlow::Created() {
  StreamSkin::Created();
  particles_.resize(maxParticles);
  vortexPeriod_ = startVortexPeriod;
  for (const SauceDetailLayer& layer : detailLayers) {
    details_.push_back(node()->AddChild("Detail " + layer.name)->Add<SauceDetail>());
    details_.back()->Prepare(node(), layer.mesh, layer.material);
  }
}

void SauceFlow::Update() {
  PupulateParticles();
  PopulateMesh();
  vortexPeriod_ += vortexSpeed;
}

void SauceFlow::PupulateParticles() {
  if (particles_.empty()) return;
  Particle& first = particles_[0];
  first.position = node()->position();
  first.volume = valve;
  // The step is 15 divided by the particle count, so 0.5 for 30 particles. A closed valve lets it
  // fall along gravity; a fully open one sends it forward at half that step.
  first.velocity = kMaxLength / particles_.size() *
                   Lerp(Normalized(physics::kGravity), node()->forward() * kFlowForce, valve);
  // Front to back, so that each particle follows a leader already moved in this update.
  for (size_t i = 1; i < particles_.size(); ++i)
    Follow(particles_[i], particles_[i - 1], vortexPeriod_ + (i - 1) * vortexRate);
}

void SauceFlow::Follow(Particle& particle, const Particle& leader, float vortexPhase) const {
  const float count = particles_.size();
  // Taken before the particle moves, since the vortex below turns around this direction.
  const Vec3 along = Normalized(particle.position - leader.position);
  particle.position = Lerp(particle.position, leader.position + leader.velocity, kInertion);
  // With 20 particles, each link keeps 95 percent of its leader's velocity and takes 5 percent of
  // a weak pull downwards, so the stream bends gradually.
  particle.velocity =
      Lerp(leader.velocity, physics::kGravity * kGravityMultiplier / count, 1 / count);
  // The smoothstep of 0.9 is 0.972, so a change of the valve runs down the chain with a slight
  // lag.
  particle.volume = Lerp(particle.volume, leader.volume, glm::smoothstep(0.f, 1.f, kInertion));
  particle.localPosition = node()->InverseTransformPoint(particle.position);
  if (!enableVortex) return;
  const Quat frame = along == kZero ? kNoRotation : LookRotation(along);
  // Only the local position swirls; casts use the world position and so follow the unswirled line.
  particle.localPosition +=
      frame * Vec3(std::cos(vortexPhase), std::sin(vortexPhase), 0) * vortexRadius;
}

void SauceFlow::PopulateMesh() {
  const auto pointOf = [this](const Particle& particle, size_t j, float progress) {
    const auto [begin, end, share] = SauceUtility::CalculateTime(shapeData.size(), progress);
    const Vec2 point = Lerp(shapeData[begin].GetVertex(j, particle.volume),
                            shapeData[end].GetVertex(j, particle.volume), share);
    // Volume counts twice: it picks the vertex within a shape, and it scales the outline.
    return point * (particle.volume * particle.isNotHit * flowSize);
  };
  // The first shape sets the number of vertices for all, so there must be one, and the others need
  // at least as many.
  Skin(particles_, shapeData.at(0).shapeDataMin.vertices.size(), pointOf);
}

bool SauceFlow::Raycast(FlowRaycastHit& flowHit, LayerMask mask) {
  // This also drops what the caller had put in the hit, so anything of its own must be filled in
  // after the cast.
  flowHit = {};
  flowHit.flow = this;
  for (size_t i = 0; i < particles_.size(); ++i) {
    // Set before the cast, so the particle that ends the hit segment stays visible: for a hit
    // between 3 and 4, hiding starts at 5.
    particles_[i].isNotHit = flowHit.isHit ? 0 : 1;
    if (i == 0 || flowHit.isHit) continue;
    if (flowHit.CastBetween(particles_[i - 1].position, particles_[i].position, mask))
      flowHit.particle = particles_[i];
  }
  return flowHit.isHit;
}

bool SauceFlow::Raycast(WaterRaycastHit& flowHit) {
  FlowRaycastHit hit;
  Raycast(hit, kRaycastLayers);
  flowHit = hit;
  return flowHit.isHit;
}

std::vector<Ray> SauceFlow::CreateRays() const {
  // The first ray stays zero, as no particle precedes it; ray i then ends its segment at particle
  // i.
  std::vector<Ray> rays(particles_.size(), {kZero, kZero});
  for (size_t i = 1; i < rays.size(); ++i) {
    const Vec3 from = particles_[i - 1].position;
    rays[i] = {from, Normalized(particles_[i].position - from)};
  }
  return rays;
}

}  // namespace eggshelf
