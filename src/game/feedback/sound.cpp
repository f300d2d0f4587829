/*
 * Turns moments of the game into sound by three routes. Plain cues take a pooled source through
 * SoundData, egg grips and punches go over the choicePhase source, and funnelled hits, loops and
 * ambience go to playbackSources. Cues that can flood must first pass TakeTurn; all of them but
 * ScaleBits share one clock, so one can hold back another. Setup gathers the sources and applies
 * the saved switches, and Started begins the music.
 */
#include "game/feedback/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/feedback/audio_source_playback.h"
#include "game/feedback/music_player.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

// The least game time between two cues, in seconds.
constexpr double kWobbleGap = 0.4;
constexpr double kBreakGap = 0.15;
constexpr double kStrikeGap = 0.1;
constexpr double kScaleGap = 0.05;

constexpr float kHitPitchRange = 0.2f;
constexpr float kScalePitchRange = 0.5f;
constexpr float kProgressStep = 0.01f;
constexpr float kCapsuleReleaseFade = 0.1f;
constexpr float kFoilReleaseFade = 0.2f;

/// True, and noted in `last`, when more than `gap` has passed since `last`.
bool TakeTurn(double& last, double gap) {
  // A refused call leaves the clock alone, so a steady flood still gets through at intervals. With
  // a gap of 0.4 and a last cue at 10.0, a call at 10.3 is refused and one at 10.5 plays.
  if (Time::Now() <= last + gap) return false;
  last = Time::Now();
  return true;
}

void Mute(const std::vector<Ref<AudioSource>>& sources, bool mute) {
  for (const Ref<AudioSource>& source : sources) source->mute = mute;
}

}  // namespace

void Sound::Setup() {
  for (AudioSource* source : node()->GetAllInChildren<AudioSource>()) {
    audioSources_.push_back(source);
  }
  const auto& saved = PlayerData::Instance().settings.Value;
  GameMusicEnabled(saved.isMusicEnable);
  GameSoundsEnabled(saved.isSoundEnable);
  World::Current().scene().KeepOnReload(node());
}

void Sound::Started() {
  // Only the instance that Find returns starts the music, so a second one stays quiet.
  if (music && Find() == this) music->OnStart(settings);
}

void Sound::GripEgg(bool grip) {
  const auto& sound = grip ? eggSounds.gripEgg : eggSounds.unGripEgg;
  if (sound) sound->Play(&*choicePhase, 0);
}

void Sound::Punch() {
  // The turn is taken before the sound is checked, so even a punch with no sound delays the other
  // cues on this clock.
  if (TakeTurn(lastEggInteractionPlayed_, kWobbleGap) && eggSounds.punchEgg) {
    eggSounds.punchEgg->Play(&*choicePhase, 0);
  }
}

void Sound::ScaleBits() {
  // A clock of its own keeps this rapid cue from using up the turns of the egg cues.
  if (TakeTurn(foilRetrigger_, kScaleGap)) {
    FunnelHit(HitSound(EggPartSound::Shard), kScalePitchRange);
  }
}

void Sound::HooverYummy() {
  if (TakeTurn(lastEggInteractionPlayed_, kBreakGap)) Play(eggSounds.hooverYummy, kHitPitchRange);
}

void Sound::CrashPhaseHit(const std::shared_ptr<SoundData>& sound) {
  if (TakeTurn(lastEggInteractionPlayed_, kStrikeGap)) FunnelHit(sound, kHitPitchRange);
}

void Sound::CrashPhaseHitSound(EggPartSound select) {
  // None is ruled out first, so that a silent part does not take a turn.
  if (select != EggPartSound::None && TakeTurn(lastEggInteractionPlayed_, kBreakGap)) {
    Play(HitSound(select), kHitPitchRange);
  }
}

void Sound::PartShake() {
  if (TakeTurn(lastEggInteractionPlayed_, kWobbleGap)) Play(toy.shake);
}

void Sound::SettingsButton(bool toggle) {
  if (music) music->SetFilter(settings, toggle);
  Play(uISounds.settingsButton);
}

void Sound::ProgressFill(float compare) {
  // Movement counts in both directions, and a call ticks at most once. A jump from 0 to 0.05 plays
  // one tick and moves the reference to 0.05, after which 0.055 is silent.
  if (std::abs(progressFillRef_ - compare) <= kProgressStep) return;
  Play(uISounds.progressFill);
  progressFillRef_ = compare;
}

void Sound::NextEggReady() {
  progressFillRef_ = 0;
  Play(uISounds.nextEgg);
}

void Sound::SetHoldSourceParams(const std::shared_ptr<SoundData>& data, float fadeTime) {
  if (playbackSources && data) playbackSources->SetHoldSource(*data, fadeTime, 0);
}

void Sound::SetHoldSourceStandardCapsule() {
  SetHoldSourceParams(eggSounds.standartCapsuleHold, kCapsuleReleaseFade);
}

void Sound::SetStandardFoil() {
  if (playbackSources && eggSounds.foilSingle) {
    playbackSources->SetDragSource(*eggSounds.foilSingle, kFoilReleaseFade);
  }
}

void Sound::StopAndClearHoldSource() {
  if (!playbackSources) return;
  playbackSources->ResetHoldRoutine();
  playbackSources->ClearHoldSource();
}

void Sound::SoundOnHold(bool touch) {
  if (playbackSources) playbackSources->HoldToPlay(touch);
}

void Sound::SoundOnHoldPausing(bool touch) {
  if (playbackSources) playbackSources->HoldToPlayPausing(touch);
}

void Sound::SoundOnDrag(bool drag) {
  if (playbackSources) playbackSources->DragToPlay(drag);
}

void Sound::SoundOnDrag(float getTime, bool drag) {
  if (playbackSources) playbackSources->DragToPlay(getTime, drag);
}

void Sound::PhaseStart(const std::shared_ptr<SoundData>& data) {
  // Without data the current ambience is left as it is; PhaseEnd is what stops it.
  if (!playbackSources || !data) return;
  playbackSources->SetAmboTrack(*data);
  playbackSources->AmboTrackPlay();
}

void Sound::PhaseEnd() {
  if (playbackSources) playbackSources->AmboTrackStop();
}

void Sound::GameMusicEnabled(bool enabled) {
  settings.MixGroupEnabled(settings.music, enabled);
  Mute(musicSources, !enabled);
}

void Sound::GameSoundsEnabled(bool enabled) {
  settings.MixGroupEnabled(settings.gameSound, enabled);
  // This group gets the opposite state: level 0 while the sounds are off, silent while they are
  // on.
  settings.MixGroupEnabled("send", !enabled);
  Mute(soundSources, !enabled);
}

// True unmutes the sources that Setup gathered and false mutes them. The mixer is not touched, and
// a source that is also in musicSources or soundSources keeps whichever mute was written last.
void Sound::DisableAllSoundsHard(bool state) { Mute(audioSources_, !state); }

void Sound::Play(const std::shared_ptr<SoundData>& sound, float range) {
  if (sound) sound->Play(range);
}

void Sound::FunnelHit(const std::shared_ptr<SoundData>& sound, float range) {
  if (playbackSources && sound) playbackSources->FunneledPlay(*sound, range);
}

std::shared_ptr<SoundData> Sound::HitSound(EggPartSound kind) const {
  // The enum value is the position in the list, so reordering EggPartSound reassigns the sounds.
  // Shard is 5 and needs at least six entries; in a shorter list it yields null, which the callers
  // skip.
  const auto index = static_cast<size_t>(kind);
  return index < breakables.eggPartSounds.size() ? breakables.eggPartSounds[index] : nullptr;
}

}  // namespace eggshelf
