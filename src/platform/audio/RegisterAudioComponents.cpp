/*
 * Enters both types under their class names without namespaces, the names that a content file's
 * component \"type\" is matched against.
 */
#include "platform/audio/RegisterAudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"

namespace platform::audio {

void RegisterAudioComponents(content::ComponentRegistry& registry) {
  registry.Register<AudioSource>();
  registry.Register<AudioListener>();
}

}  // namespace platform::audio
