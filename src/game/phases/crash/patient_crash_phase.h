#pragma once

#include "game/phases/crash/prop_container.h"
#include "game/phases/crash/tap_crash_phase.h"
#include "game/phases/egg_by_set.h"

namespace eggshelf {

class TNTGun;

/// A variant that ignores touches until its props have grown in, and turns the egg after a pause.
class PatientCrashPhase : public TapCrashPhase {
 public:
  EggBySet egg;
  PropContainer frogsContainer;

 protected:
  PatientCrashPhase();

 private:
  BreakableShell* PrepareEgg() override;
  void BringIn() override { frogsContainer.GrowIn(); }
  Sequence Hiding() override;
};

/// Guns take turns to lob a charge, which blows off the part and some of its neighbours.
class TNTCrashPhase : public PatientCrashPhase {
 public:
  TNTCrashPhase() { finale.playsSound = false; }

  std::vector<Ref<TNTGun>> tntGuns;
  Ref<ParticleSystem> hitFx;
  int destroyConnectedParts = 0;

 private:
  void Strike(const PartHit& hit) override;
};

/// The touched part melts away on the spot.
class SkullWebCrashPhase : public PatientCrashPhase {
 public:
  Template hitFx;
  std::shared_ptr<SoundData> hitSound;

 private:
  void Strike(const PartHit& hit) override;
};

}  // namespace eggshelf
