/*
 * Plays the game's sounds through its real audio sources and checks what comes out: which clips
 * play, at what volume and position, and how loud the mix is. Three mechanisms recur: a pool of
 * sources for short effects, one hold source that fades while a finger is down, and a music player
 * that outlives scene reloads. Take both reads and silences the matching clips, so each call
 * reports just what was played since the last one.
 */
#include "game/feedback/sound.h"

#include "content/feedback/feedback_template.h"
#include "content/feedback/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/listening.h"
#include "engine/core/error.h"
#include "engine/scene/time.h"
#include "game/feedback/audio_source_playback.h"
#include "game/feedback/feedback_guard.h"
#include "game/feedback/music_player.h"
#include "game/feedback/source_pool.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/player_data.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;

class SoundTest : public WorldTest {
 protected:
  // The clips sound alike but are separate objects, which is how Take tells the variants apart.
  static std::shared_ptr<SoundData> Tones(int count, float seconds = 1) {
    auto data = std::make_shared<SoundData>();
    for (int i = 0; i < count; ++i) data->clips.push_back(SineClip(440, seconds));
    return data;
  }

  /// Which variants of `data` are sounding, in the order of the sources; and stops them.
  std::vector<int> Take(const std::shared_ptr<SoundData>& data) {
    std::vector<int> played;
    for (AudioSource* source : sound.node()->GetAllInChildren<AudioSource>()) {
      for (const auto& clip : source->OneShots()) {
        const auto found = std::ranges::find(data->clips, clip);
        // Clips of other sounds are skipped and their sources keep playing.
        if (found == data->clips.end()) continue;
        played.push_back(found - data->clips.begin());
        source->Stop();
      }
    }
    return played;
  }

  // Members are initialised in this order: the template has to be loaded before Sound can be
  // fetched, and the sources are reached through Sound.
  Node* root = Scene::Current().Load(FeedbackTemplate());
  Sound& sound = Sound::Instance();
  AudioSource& hold = *sound.playbackSources->holdSource;
  AudioSource& ambience = *sound.playbackSources->amboSource;
};

TEST_F(SoundTest, VariantsNeverRepeatAndPlayNextTakesThemInTurn) {
  const auto two = Tones(2);
  // With two variants, never repeating the last one means strict alternation, starting here with
  // 1. PlayNext instead starts at 0 and wraps after the last.
  for (int i = 0; i < 4; ++i) two->Play();
  EXPECT_THAT(Take(two), ElementsAre(1, 0, 1, 0));

  const auto three = Tones(3);
  for (int i = 0; i < 4; ++i) three->PlayNext();
  EXPECT_THAT(Take(three), ElementsAre(0, 1, 2, 0));

  for (int i = 0; i < 30; ++i) three->Play(sound.choicePhase, 0.5f);
  const auto funnelled = Take(three);
  // No two neighbours in the list of thirty are equal, although the choice among three variants is
  // random.
  EXPECT_EQ(std::ranges::adjacent_find(funnelled), funnelled.end());
  EXPECT_THAT(funnelled, testing::IsSupersetOf({0, 1, 2}));
  // The accepted pitch runs from 1 to 1.5.
  EXPECT_NEAR(sound.choicePhase->pitch, 1.25f, 0.25f);

  const auto one = Tones(1);
  // A single variant has to be allowed to repeat, while a sound without variants throws.
  for (int i = 0; i < 2; ++i) one->Play(sound.choicePhase, 0);
  EXPECT_THAT(Take(one), ElementsAre(0, 0));
  EXPECT_THROW(Tones(0)->Play(), Error);
}

TEST_F(SoundTest, AFullPoolDropsAPlayUntilASourceRunsOut) {
  const auto filler = Tones(1, 0.2f);
  while (AudioSourceControl::GetNextAudioSource()) filler->Play();
  const auto late = Tones(3);
  // Dropped, since no source is free. The later play still starts with variant 0, so a dropped
  // play does not use up its turn.
  late->PlayNext();
  RunFor(0.25f);
  late->PlayNext();
  EXPECT_THAT(Take(late), ElementsAre(0));
}

TEST_F(SoundTest, InteractionCuesShareOneGuardOnGameTime) {
  const auto punches = [&] {
    sound.Punch();
    return Take(sound.eggSounds.punchEgg).size();
  };
  // Nothing sounds right after loading: the guard starts closed.
  EXPECT_EQ(punches(), 0);
  RunFor(0.5f);
  // A hit without a sound does not start the guard, so the punch that follows is heard.
  sound.CrashPhaseHitSound(EggPartSound::None);
  EXPECT_EQ(punches(), 1);
  RunFor(0.2f);
  sound.CrashPhaseHitSound(EggPartSound::Crystal);
  // The crystal sounds 0.2 seconds after the punch, but its immediate repeat does not. It also
  // restarts the guard for punches: 0.3 seconds later one is still silent, 0.45 seconds later it
  // plays.
  sound.CrashPhaseHitSound(EggPartSound::Crystal);
  sound.ScaleBits();
  EXPECT_EQ(Take(SoundNamed("hit_crystal")).size(), 1);
  EXPECT_EQ(Take(SoundNamed("hit_shard")).size(), 1);
  RunFor(0.3f);
  EXPECT_EQ(punches(), 0);
  RunFor(0.15f);
  EXPECT_EQ(punches(), 1);
}

TEST_F(SoundTest, TheProgressBarTicksOncePerStep) {
  // The five fills give two ticks, so an advance smaller than a step stays silent. NextEggReady
  // comes before the fall from 0.04 to 0.005, which belongs to a new bar.
  for (float fill : {0.005f, 0.02f, 0.025f, 0.04f}) sound.ProgressFill(fill);
  sound.NextEggReady();
  sound.ProgressFill(0.005f);
  EXPECT_EQ(Take(sound.uISounds.progressFill).size(), 2);
}

TEST_F(SoundTest, AHoldFadesFromWhereItIsEvenWhileTheGameIsPaused) {
  // Stops game time, so the fades below can only move on real time.
  Time::SetScale(0);
  RunFrames();
  sound.SetHoldSourceParams(Tones(1, 5), 0.5f);
  sound.SoundOnHold(true);
  RunFrames(2);
  EXPECT_NEAR(hold.volume, 0.5f, 0.01f);
  sound.SoundOnHold(false);
  // Fourteen frames are close to half of the 0.5 second fade, and the volume has fallen from 0.5
  // to about half of that, not from 1.
  RunFrames(14);
  EXPECT_NEAR(hold.volume, 0.25f, 0.01f);

  const int reached = hold.TimeSamples();
  sound.SoundOnHold(true);
  RunFrames(40);
  EXPECT_EQ(hold.volume, 1);
  // One frame of a sixtieth of a second holds 735 samples at 44100 Hz. Forty frames on from the
  // position reached means the clip went on instead of starting over.
  EXPECT_NEAR(hold.TimeSamples(), reached + 40 * 735, 2);
  sound.SoundOnHold(false);
  // Slightly more than half a second, enough for the fade to end and the source to stop.
  RunFrames(32);
  EXPECT_FALSE(hold.IsPlaying());
}

TEST_F(SoundTest, APausingHoldResumesALittleEarlierAndADragFollowsTheSheet) {
  sound.SetHoldSourceParams(Tones(1), 0.1f);
  sound.SoundOnHoldPausing(true);
  hold.SetTimeSamples(10000);
  sound.SoundOnHoldPausing(false);
  RunFor(0.5f);
  sound.SoundOnHoldPausing(true);
  // Let go at 10000 samples, it resumes 1000 earlier. The half second between outlasts the 0.1
  // second fade and must not shift the position.
  EXPECT_EQ(hold.TimeSamples(), 9000);

  sound.SetStandardFoil();
  sound.SoundOnDrag(0.5f, true);
  // The drag's progress sets the place in the clip: 0.5 is the middle.
  EXPECT_EQ(hold.TimeSamples(), hold.ClipSamples() / 2);
  sound.SoundOnDrag(0.5f, false);
  RunFor(5);
  EXPECT_TRUE(hold.IsPlaying());
  // A drag that ends is faded to silence but keeps running, unlike a released hold.
  EXPECT_EQ(hold.volume, 0);
}

TEST_F(SoundTest, AHoldLoopLastsAsLongAsTheFingerEvenAfterTheSourceWasCleared) {
  // Without music, what is heard at the end can only be the hold.
  sound.GameMusicEnabled(false);
  sound.StopAndClearHoldSource();
  sound.SetHoldSourceParams(SoundNamed("laser_hold"), 0.1f);
  sound.SoundOnHold(true);
  RunFor(10);
  EXPECT_GT(Listen(0.2f).Loudness(), 0.01f);
}

TEST_F(SoundTest, EachSwitchSilencesOnlyItsOwnSounds) {
  EXPECT_GT(Listen(1).Loudness(), 0.01f);
  sound.GameMusicEnabled(false);
  sound.CapsulePop();
  EXPECT_GT(Listen(0.3f).Loudness(), 0.01f);
  sound.GameSoundsEnabled(false);
  // Lets the pop die away first, so it is not counted in the measurement below.
  Listen(0.1f);
  sound.FinishScreen();
  EXPECT_LT(Listen(0.5f).Loudness(), 1e-4f);
  EXPECT_EQ(sound.settings.mix().GetFloat("send"), 0);
  // Music returns while the effects remain switched off, so the two switches are independent.
  sound.GameMusicEnabled(true);
  EXPECT_GT(Listen(0.5f).Loudness(), 0.01f);
}

TEST_F(SoundTest, TheSavedSwitchesHoldFromTheStart) {
  RestartWorld();
  // Must be set before the template is instantiated, because the test is about what the sounds
  // read at their start.
  PlayerData::Instance().settings.Value.isMusicEnable = false;
  Instantiate(FeedbackTemplate());
  EXPECT_LT(Listen(0.5f).Loudness(), 1e-4f);
}

TEST_F(SoundTest, TheSettingsPanelMufflesTheMusicWhichPlaysOnThroughAReload) {
  for (const auto& [open, cutOff] : {std::pair{true, 1500}, {false, 9600}}) {
    RunFrames();
    sound.SettingsButton(open);
    // The filter glides to its new value, so it is read after a quarter of a second.
    RunFor(0.25f);
    EXPECT_EQ(sound.settings.mix().GetFloat("musicFilter"), cutOff);
  }
  const int reached = sound.music->output->TimeSamples();
  Scene::Current().Reload();
  RunFrames(3);
  // The same player object survives the reload, and its later position shows that the music was
  // not restarted.
  EXPECT_EQ(Scene::Current().Find<MusicPlayer>(), sound.music);
  EXPECT_GT(sound.music->output->TimeSamples(), reached);
}

TEST_F(SoundTest, AGuardSilencesItsOwnPhaseButNeverTheNext) {
  PlayerData::Instance().settings.Value.isVibrationEnable = true;
  auto& vibration = VibrationInitiator::Instance();
  const auto beginPhase = [&] {
    auto guard = std::make_unique<FeedbackGuard>();
    guard->Begin();
    // Begin must already have silenced what the previous phase left running, before this phase
    // starts its own hold and vibration.
    EXPECT_FALSE(hold.IsPlaying() || vibration.IsPulsing());
    sound.SetStandardFoil();
    sound.PhaseStart(SoundNamed("pond_ambience"));
    vibration.UpdateVibrationByType(VibrationPalleteType::Hoover);
    return guard;
  };
  auto first = beginPhase();
  auto second = beginPhase();
  // The older guard ends after the newer one has begun, so it must leave the hold, the vibration
  // and the ambience of the second phase alone.
  first.reset();
  RunFor(1.1f);
  EXPECT_TRUE(hold.IsPlaying() && vibration.IsPulsing());
  EXPECT_EQ(ambience.volume, 1);

  // Ending the guard of the current phase does silence them, with the ambience down to 0 within
  // half a second.
  second.reset();
  RunFor(0.5f);
  EXPECT_FALSE(hold.IsPlaying() || vibration.IsPulsing());
  EXPECT_EQ(ambience.volume, 0);
}

}  // namespace
}  // namespace eggshelf
