// Registers every component type of the audio library (sound sources, the settings toggles,
// the play button) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace audio {

void RegisterAudioComponents(platform::content::ComponentRegistry& registry);

}  // namespace audio
