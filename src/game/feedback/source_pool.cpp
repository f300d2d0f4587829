/*
 * Sets pooled sources to flat or spatial sound at start, and lends out idle ones on request.
 */
#include "game/feedback/source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/feedback/sound.h"

namespace eggshelf {

void SourcePool::Started() {
  // Read once, so changing use3D later does not reach these sources.
  const float blend = Sound::Instance().Use3D() ? 1 : 0;
  for (AudioSource* source : node()->GetAllInChildren<AudioSource>()) source->spatialBlend = blend;
}

AudioSource* AudioSourceControl::GetNextAudioSource() {
  for (const Ref<AudioSource>& source : SourcePool::Instance().sources) {
    if (!source->IsPlaying()) return source;
  }
  return nullptr;
}

}  // namespace eggshelf
