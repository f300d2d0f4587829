/*
 * Drives one AudioSource, routed through a mixer group, with generated sine tones and measures
 * what reaches the loopback device. The checks compare pitch, loudness and jumps between samples,
 * not exact sample values. Listen runs the world while it records, so listening also moves
 * playback on. Only the first test does without it: that one steps frames itself and reads the
 * play position.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/listening.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

constexpr float kSilence = 1e-4f;

class AudioTest : public WorldTest {
 protected:
  AudioTest() {
    mixer.AddGroup("Group", {"volume", "cutOff"});
    source->output = "Group";
  }

  /// Plays a steady tone, and gives it time to settle.
  void Hum(float hz) {
    source->SetClip(SineClip(hz, 1, true));
    source->Play();
    Listen(0.1f);
  }
  // The first tenth of a second is thrown away, since a change of volume, mute or filter may still
  // be settling in it.
  float SettledLoudness() {
    Listen(0.1f);
    return Listen(0.1f).Loudness();
  }

  AudioMixer& mixer = Service<AudioMixer>();
  Ref<AudioSource> source = CreateNode("Source")->Add<AudioSource>();
};

// At pitch 2 the one-second clip lasts 30 frames, so 15 frames reach its middle, sample 22050 of
// 44100.
TEST_F(AudioTest, KeepsRealTimeWithoutADeviceEvenWhileTheGameIsPaused) {
  Time::SetScale(0);
  source->SetClip(SineClip(440, 1));
  source->pitch = 2;
  source->Play();
  RunFrames(15);
  EXPECT_NEAR(source->TimeSamples(), 22050, 2);

  source->Pause();
  // Paused frames must not count: 15 + 14 frames stop one short of the end, and two more pass it.
  RunFrames(60);
  source->Play();
  RunFrames(14);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  // 45 frames make one and a half passes, so the position has wrapped round to the middle again.
  RunFrames(45);
  EXPECT_NEAR(source->TimeSamples(), 22050, 2);
  source->node()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAtTheSourcesPitchAndEndByThemselves) {
  source->pitch = 1.5f;
  source->PlayOneShot(SineClip(400, 1.5f));
  // 400 Hz at pitch 1.5 sounds as 600 Hz, and the 1.5 s clip is over after one second.
  const Heard one = Listen(0.5f);
  EXPECT_NEAR(one.Hz(), 600, 5);

  source->PlayOneShot(SineClip(1000, 1.5f));
  // Tones of different pitch add their energies, so the RMS of two equal ones grows by the root of
  // two and not by two. The stretch ends at 0.9 s, while the first shot still sounds.
  EXPECT_NEAR(Listen(0.4f).Loudness() / one.Loudness(), std::sqrt(2.f), 0.1f);
  // Ends at 1.6 s; the second shot ran from 0.5 to 1.5 s.
  Listen(0.7f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(SettledLoudness(), kSilence);
}

TEST_F(AudioTest, AClipShorterThanAFrameIsStillHeard) {
  source->PlayOneShot(SineClip(1000, 0.005f));
  EXPECT_GT(Listen(0.1f).Loudness(), 0.02f);
}

// Such a clip reads its samples from where they lie only as it plays.
std::shared_ptr<const AudioClip> Streamed(std::shared_ptr<const AudioClip> held) {
  // The copy keeps the clip's settings but gives up its samples, so playback has to go through
  // readSamples. The callback holds a share of the original, which keeps the data alive; it checks
  // no bounds, so a request must stay within streamedSamples.
  auto clip = std::make_shared<AudioClip>(*held);
  clip->streamedSamples = held->samples.size();
  clip->readSamples = [held](size_t first, std::span<int16_t> into) {
    std::copy_n(held->samples.begin() + first, into.size(), into.begin());
  };
  clip->samples.clear();
  return clip;
}

TEST_F(AudioTest, ALongClipReadAsItPlaysSoundsAsItWouldFromMemory) {
  for (const bool loops : {false, true}) {
    // Shorter than what is handed over at a time, so that a loop wraps within one hand-over.
    const auto held = SineClip(500, loops ? 0.2f : 1.6f, loops);
    std::vector<Heard> heard;
    for (const auto& clip : {held, Streamed(held)}) {
      source->SetClip(clip);
      source->loop = loops;
      source->Play();
      heard.push_back(Listen(1.4f));
      source->Stop();
      // Lets the stopped sound die away, so that it does not leak into the next recording.
      Listen(0.2f);
    }
    EXPECT_EQ(heard[1].samples.size(), heard[0].samples.size()) << loops;
    EXPECT_NEAR(heard[1].Hz(), heard[0].Hz(), 2) << loops;
    EXPECT_NEAR(heard[1].Loudness(), heard[0].Loudness(), 0.01f) << loops;
    // A gap or a misplaced block between two hand-overs would show as a larger jump than the sine
    // itself makes.
    EXPECT_LT(heard[1].LargestStep(), 1.5f * heard[0].LargestStep()) << loops;
  }
  // Played out, it falls silent.
  source->loop = false;
  source->SetClip(Streamed(SineClip(500, 0.3f)));
  source->Play();
  Listen(0.6f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(SettledLoudness(), kSilence);
}

TEST_F(AudioTest, VolumeGroupAndMuteAllScaleTheMix) {
  Hum(440);
  const float full = SettledLoudness();
  EXPECT_GT(full, 0.1f);
  source->volume = 0.5f;
  mixer.SetFloat("volume", -6.02f);
  // Half from the source times half from -6.02 dB leaves a quarter.
  EXPECT_NEAR(SettledLoudness() / full, 0.25f, 0.01f);
  source->mute = true;
  EXPECT_LT(SettledLoudness(), kSilence);
  source->mute = false;
  mixer.SetFloat("volume", -80);
  EXPECT_LT(SettledLoudness(), kSilence);

  mixer.SetFloat("unknown", 1);
  EXPECT_EQ(mixer.GetFloat("unknown"), std::nullopt);
}

TEST_F(AudioTest, TheLowPassDullsHighTonesAndSparesLowOnes) {
  const auto passedShare = [&](float hz) {
    // Opened anew each time, because the previous call left the cut-off at 1500. Dividing by the
    // open loudness cancels the tone's own level.
    mixer.SetFloat("cutOff", AudioMixer::kOpenCutOffHz);
    Hum(hz);
    const float open = SettledLoudness();
    mixer.SetFloat("cutOff", 1500);
    return SettledLoudness() / open;
  };
  EXPECT_GT(passedShare(300), 0.95f);
  EXPECT_NEAR(passedShare(1500), 0.7f, 0.1f);
  // Two octaves above the cut-off a first-order filter would still pass about 0.24, so this asks
  // for a steeper one.
  EXPECT_LT(passedShare(6000), 0.1f);
}

TEST_F(AudioTest, SeekingMovesWhatIsHeard) {
  auto lowThenHigh = std::make_shared<AudioClip>(*SineClip(300, 1));
  const auto high = SineClip(900, 1);
  lowThenHigh->samples.insert(lowThenHigh->samples.end(), high->samples.begin(),
                              high->samples.end());
  source->SetClip(lowThenHigh);
  source->Play();
  EXPECT_NEAR(Listen(0.2f).Hz(), 300, 10);
  // Past sample 44100, where the 900 Hz half begins, with enough left for the half second that
  // follows.
  source->SetTimeSamples(50000);
  EXPECT_NEAR(Listen(0.5f).Hz(), 900, 20);
}

TEST_F(AudioTest, ADestroyedSourceFallsSilentWithoutAClick) {
  Hum(102.5f);  // At a crest just now.
  Heard heard = Listen(0.2f);
  const float smooth = heard.LargestStep();
  source->Stop();
  Destroy(source->node());
  // Joined into one stretch, so that LargestStep also sees the seam where the source was stopped.
  for (float sample : Listen(0.3f).samples) heard.samples.push_back(sample);
  EXPECT_LT(heard.LargestStep(), smooth * 2);
  EXPECT_LT(SettledLoudness(), kSilence);
}

TEST_F(AudioTest, AMinimisedGameIsSilentUntilItComesBack) {
  Hum(440);
  Service<Application>().SetPaused(true);
  EXPECT_LT(SettledLoudness(), kSilence);
  Service<Application>().SetPaused(false);
  EXPECT_GT(SettledLoudness(), 0.1f);
}

TEST_F(AudioTest, APositionalSourceIsHeardFromItsSide) {
  source->spatialBlend = 1;
  Hum(440);
  source->node()->SetPosition({-5, 0, 1});
  // Heard holds the left channel only, and the two positions mirror each other, so the drop comes
  // from panning and not from distance.
  const float fromLeft = SettledLoudness();
  source->node()->SetPosition({5, 0, 1});
  EXPECT_LT(SettledLoudness(), fromLeft / 2);
}

}  // namespace
}  // namespace eggshelf
