/*
 * Hands the registry five component types as template arguments, with no names or settings;
 * another type of this library needs its own call here.
 */
#include "audio/AudioComponents.h"

#include "audio/GameSound.h"
#include "audio/PlayButtonView.h"
#include "audio/SettingToggleView.h"
#include "platform/content/ComponentRegistry.h"

namespace audio {

void RegisterAudioComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<GameSound>();
  registry.Register<MusicButtonView>();
  registry.Register<SoundsButtonView>();
  registry.Register<VibrationsButtonView>();
  registry.Register<PlayButtonView>();
}

}  // namespace audio
