#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace eggshelf {

struct AudioClip;
struct VoiceMix;

/// Plays one clip that can loop, pause and seek, and any number of one-shots over it. It keeps
/// time on the world's real clock, heard or not, and falls silent when it is deactivated.
class AudioSource : public Component {
 public:
  /// These apply to everything that it is playing, from the end of the frame on.
  std::string output;  ///< the mixer group; empty for none
  float volume = 1;
  float pitch = 1;
  bool loop = false;  ///< a clip that was made as a loop repeats even without this
  bool mute = false;
  float spatialBlend = 0;  ///< 0 is heard from the middle, 1 from where the node is

  /// Stops the former clip and rewinds.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return main_.clip; }

  /// Starts over if the clip is playing; otherwise goes on from `TimeSamples`.
  void Play();
  void Pause() { main_.id = 0; }
  /// Rewinds, and ends the one-shots too.
  void Stop();
  void PlayOneShot(std::shared_ptr<const AudioClip> clip);
  /// The clip or any one-shot.
  bool IsPlaying() const { return main_.id != 0 || !oneShots_.empty(); }
  /// The one-shots that are sounding, oldest first.
  std::vector<std::shared_ptr<const AudioClip>> OneShots() const;

  /// Positions count the samples of one channel.
  int TimeSamples() const { return static_cast<int>(main_.position); }
  void SetTimeSamples(int sample);
  int ClipSamples() const { return main_.Length(); }

 private:
  friend class AudioMixer;

  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    uint64_t id = 0;  // 0 while it is not sounding
    double position = 0;

    int Length() const;
    VoiceMix Advance(float seconds, VoiceMix mix);
  };

  void Disabled() override { Stop(); }

  bool CanPlay() const;
  uint64_t NewVoiceId();
  /// Moves on, and adds to `heard` what sounded meanwhile.
  void Advance(float seconds, VoiceMix mix, std::vector<VoiceMix>& heard);

  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace eggshelf
