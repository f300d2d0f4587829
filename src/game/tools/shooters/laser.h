#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class MeshRenderer;
class ParticleSystem;

/// Marks the beam of a `Laser`.
class LaserBeam : public Component {};

/// The pointer that the cat follows.
class Laser : public Component {
 public:
  Ref<Node> beamTransform;
  Ref<ParticleSystem> beamFx;
  Ref<MeshRenderer> beamRenderer;  // Its material ends the beam at "_HidePosition".

  void Launch();
  void Stop(bool immedaite);
  void UpdateBeamPosition(Vec3 position);

 private:
  Tween growth_;
};

}  // namespace eggshelf
