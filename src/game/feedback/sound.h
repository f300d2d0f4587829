#pragma once

#include <memory>
#include <vector>

#include "game/feedback/egg_part_sound.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/sound_sets.h"
#include "game/feedback/sound_settings.h"
#include "game/save/singleton.h"

namespace eggshelf {

class AudioSource;
class AudioSourcePlayback;
class MusicPlayer;

/// The one place through which phases, tools and screens make sound: a cue for each moment of the
/// game. Cues are fire-and-forget, and whatever has not been authored is silent.
class Sound : public Singleton<Sound> {
 public:
  SoundSettings settings;
  bool use3D = false;
  Ref<AudioSource> choicePhase;  ///< the funnel of the egg choice
  std::vector<Ref<AudioSource>> soundSources;
  std::vector<Ref<AudioSource>> musicSources;
  Ref<AudioSourcePlayback> playbackSources;
  Ref<MusicPlayer> music;
  ToySounds toy;
  EggSounds eggSounds;
  BreakablesSounds breakables;
  UISounds uISounds;

  // The egg. Cues that can come in floods are spaced out in time.
  void GripEgg(bool grip);
  void Punch();
  void Flip() { Play(eggSounds.flipEgg); }
  void ScaleBits();
  void HooverYummy();
  void CrashPhaseHit(const std::shared_ptr<SoundData>& sound);
  void CrashPhaseHitSound(EggPartSound select);
  void CapsulePop() { Play(eggSounds.capsulePop); }
  static EggPartSound EggPartSoundIndex(EggPartSound select) { return select; }

  // The toy.
  void GrabPart(bool grab) { Play(grab ? toy.pickUp : toy.release); }
  void PartPlace() { Play(toy.place); }
  void PartShake();
  void StickerPhase() { Play(toy.stickerPhase); }
  void StickerPick(bool up) { Play(up ? toy.stickerUp : toy.release); }
  void StickerPlaced() { Play(toy.stickerDown); }

  // Screens and milestones.
  void TravelScreen() { Play(uISounds.travelScreen); }
  void DropLetters() { Play(uISounds.dropLetters); }
  void PlaceOnShelf() { Play(uISounds.placeOnShelf); }
  void FinishScreen() { Play(uISounds.finishScreen); }
  void EpicScreen() { Play(uISounds.epicScreen); }
  void LinkPhaseStart() { Play(uISounds.linkPhaseStart); }
  void LinkPhaseComplete() { Play(uISounds.crashPhaseComplete); }
  void CrashPhaseComplete() { Play(uISounds.crashPhaseComplete); }
  void FoilPhaseComplete() { Play(uISounds.foilPhaseComplete); }
  void NextPhase() { Play(uISounds.nextPhase); }
  void SettingToggle() { Play(uISounds.settingsToogle); }
  /// Also muffles the music while the panel is open.
  void SettingsButton(bool toggle);
  /// Ticks once for every hundredth that the bar has moved.
  void ProgressFill(float compare);
  void NextEggReady();

  // The loop under a held or dragging finger, and a phase's ambience.
  void SetHoldSourceParams(const std::shared_ptr<SoundData>& data, float fadeTime);
  void SetHoldSourceStandardCapsule();
  void SetStandardFoil();
  void StopAndClearHoldSource();
  void SoundOnHold(bool touch);
  void SoundOnHoldPausing(bool touch);
  void SoundOnDrag(bool drag);
  void SoundOnDrag(float getTime, bool drag);
  void PhaseStart(const std::shared_ptr<SoundData>& data);
  void PhaseEnd();

  // The player's switches.
  void GameMusicEnabled(bool enabled);
  void GameSoundsEnabled(bool enabled);
  void DisableAllSoundsHard(bool state);
  bool Use3D() const { return use3D; }

 private:
  void Setup() override;
  void Started() override;

  static void Play(const std::shared_ptr<SoundData>& sound, float range = 0);
  void FunnelHit(const std::shared_ptr<SoundData>& sound, float range);
  std::shared_ptr<SoundData> HitSound(EggPartSound kind) const;

  double lastEggInteractionPlayed_ = 0;
  double foilRetrigger_ = 0;
  float progressFillRef_ = 0;
  std::vector<Ref<AudioSource>> audioSources_;
};

}  // namespace eggshelf
