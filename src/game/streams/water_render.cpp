#include "game/streams/water_render.h"

namespace eggshelf {

void WaterRender::PopulateMesh(const std::vector<WaterParticle>& particles) {
  // Rings must follow one another away from the nozzle, or the tube is inside out.
  fromTail_.assign(particles.rbegin(), particles.rend());
  Skin(
      fromTail_, shape.vertices.size(),
      [this](const WaterParticle& particle, size_t j, float) {
        return shape.vertices[j] * (particle.size * size * shape.size);
      },
      [this](const WaterParticle& particle) { return ShiftAt(particle.time); });
}

Vec3 WaterRender::ShiftAt(float time) const {
  if (!enableVortex) return offset;
  const float phase = startVortexPeriod + time * vortexSpeed;
  return offset + Vec3(std::cos(phase), std::sin(phase), 0) * vortexRadius;
}

}  // namespace eggshelf
