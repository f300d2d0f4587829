/*
 * Switches the beam by scaling its node to 1 or 0. Both ways share one tween and kill the last one
 * first, so that two never pull at the scale together.
 */
#include "game/tools/shooters/laser.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace eggshelf {
namespace {

constexpr float kSwitchSeconds = 0.05f;

}  // namespace

void Laser::Launch() {
  growth_.Kill();
  growth_ = tween::Scale(beamTransform, 1, kSwitchSeconds);
  beamFx->Play();
}

void Laser::Stop(bool immedaite) {
  growth_.Kill();
  growth_ = tween::Scale(beamTransform, 0, kSwitchSeconds);
  if (immedaite) growth_.Complete();
  beamFx->Stop();
}

void Laser::UpdateBeamPosition(Vec3 position) {
  // This writes to the shared material, so whatever else draws with it gets the same position.
  beamRenderer->sharedMaterial()->SetVector("_HidePosition", Vec4(position, 0));
}

}  // namespace eggshelf
