/*
 * Swallows parts in two stages that share `partsToEat_`. In the physics step `Work` kills the live
 * parts in the beam, starts them shrinking and lists their nodes, then takes in the friends that
 * went with them. `LateUpdate` draws the listed nodes toward `eatPoint`.
 */
#include "game/tools/hoover.h"

#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {

void Hoover::TakeEggPart(EggPart* eggPart) {
  Sound::Instance().HooverYummy();
  eggPart->ScaleDown(eatScaleDuration, Ease::Linear);
  partsToEat_.push_back(eggPart->node());
}

void Hoover::HandleFriendParts(const EggPart::Parts& friends) {
  for (const Ref<EggPart>& part : friends) {
    // A node listed twice would start shrinking again and be moved twice a frame.
    if (std::ranges::find(partsToEat_, part->node(), &Ref<Node>::get) == partsToEat_.end())
      TakeEggPart(part);
  }
}

void Hoover::Work() {
  SweepBeam([this](EggPart& part, Vec3) {
    part.Kill(false);
    TakeEggPart(&part);
    HandleFriendParts(part.DestroyFreinds(destroyConnectedCount, false));
  });
}

void Hoover::SwitchFx(bool on) {
  VibrationInitiator& vibration = VibrationInitiator::Instance();
  on ? vibration.UpdateVibrationByType(VibrationPalleteType::Hoover) : vibration.StopVibration();
  hooverAnimator->SetBool("work", on);
  on ? hooverFx->Play() : hooverFx->Stop();
}

void Hoover::LateUpdate() {
  NozzleTool::LateUpdate();
  for (Node* part : partsToEat_) {
    // Nodes stay listed after they are eaten, so those that are gone are passed over.
    if (part)
      part->SetPosition(Lerp(part->position(), eatPoint->position(), Time::Delta() * eatSpeed));
  }
}

}  // namespace eggshelf
