#pragma once

#include "game/egg/egg_part.h"
#include "game/feedback/egg_part_sound.h"

namespace eggshelf {

/// What all breakable eggs share: the parts below the node, and the rule that a part falls when it
/// has lost its support.
class BreakableShell : public Component {
 public:
  /// Raised once, when the last part is killed.
  Event<> OnAllPartKilled;

  /// A part with fewer live neighbours than this falls.
  int destroyableCount = 2;
  EggPartSound hitSoundType = EggPartSound::None;

  EggPartSound HitSoundType() const { return hitSoundType; }
  /// The parts that it was made with, killed ones too.
  const EggPart::Parts& eggParts() const { return eggParts_; }
  int LiveCount() const;

  void HideParts();
  /// For a step that leaves while its last pieces are still in view.
  void ShrinkParts(float seconds);
  /// Lets tools reach the parts that face the camera, and only those.
  void CalculateMeshColliders();
  void FindConnectedParts(bool clear);

 protected:
  /// Runs for every killed part of any egg, and so again for each part that it drops itself.
  virtual void OnKillEggPartHandler();

  bool IsLoose(const EggPart& part) const;
  /// True once only: the first time that it is asked with no part left.
  bool TakeAllKilled();

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;

  Ref<Node> parent_;
  EggPart::Parts eggParts_;
  bool allKillInvoked_ = false;
};

}  // namespace eggshelf
