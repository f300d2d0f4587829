/*
 * Gathers the clips under the "sounds" assets into one shared SoundData per name, built on the
 * first lookup; an unknown name throws instead of giving null.
 */
#include "content/feedback/sound_library.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

struct SoundLibrary {
  SoundLibrary() {
    for (const std::string& bundle : AssetKeysUnder("sounds")) {
      for (const std::string& entry : AssetNames(bundle)) {
        // The name is the part before the first slash, so "pop/1" and "pop/2" would be two clips
        // of "pop". Without a slash the whole entry is the name.
        auto& sound = sounds[entry.substr(0, entry.find('/'))];
        if (!sound) sound = std::make_shared<SoundData>();
        sound->output = kGameSoundGroup;
        sound->clips.push_back(Asset<AudioClip>(bundle + "#" + entry));
      }
    }
  }

  std::map<std::string, std::shared_ptr<SoundData>> sounds;
};

}  // namespace

std::shared_ptr<SoundData> SoundNamed(const std::string& name) {
  const auto& sounds = Service<SoundLibrary>().sounds;
  const auto found = sounds.find(name);
  if (found == sounds.end()) throw Error("there is no sound named {}", name);
  return found->second;
}

}  // namespace eggshelf
