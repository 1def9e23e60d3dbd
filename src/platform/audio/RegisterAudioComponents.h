// Registers the audio components (AudioSource, AudioListener) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::audio {

void RegisterAudioComponents(content::ComponentRegistry& registry);

}  // namespace platform::audio
