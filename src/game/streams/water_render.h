#pragma once

#include "game/streams/shape_data.h"
#include "game/streams/stream_skin.h"
#include "game/streams/water_path.h"

namespace eggshelf {

/// Skins the train of a `WaterPath`.
class WaterRender : public StreamSkin, public IWaterRender {
 public:
  Vec3 offset = kZero;
  float size = 0.009f;  // The radius at a particle of size 1.
  ShapeData shape;

  /// The shot winds around its arc. Phases are in radians.
  bool enableVortex = false;
  float vortexRadius = 0.04f;
  float startVortexPeriod = 0;
  float vortexSpeed = 0.1f;  // Over the whole arc.

  void PopulateMesh(const std::vector<WaterParticle>& particles) override;

 private:
  Vec3 ShiftAt(float time) const;

  std::vector<WaterParticle> fromTail_;
};

}  // namespace eggshelf
