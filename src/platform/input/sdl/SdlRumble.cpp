/*
 * Opens the first game controller that can rumble and drives it as the Haptics backend for as long
 * as this object lives.
 */
#include "platform/input/sdl/SdlRumble.h"

#include <SDL.h>

#include <cstdint>

namespace platform::input {

SdlRumble::~SdlRumble() {
  // The backend lambda holds this, so it is removed before the controller closes; haptics must
  // outlive this object.
  if (haptics_) haptics_->SetBackend(nullptr);
  if (controller) SDL_GameControllerClose(controller);
}

bool SdlRumble::Start(Haptics& haptics) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* c = SDL_GameControllerOpen(i);
    if (c && SDL_GameControllerHasRumble(c))
      controller = c;
    else if (c)
      SDL_GameControllerClose(c);
  }
  if (!controller) return false;
  haptics_ = &haptics;
  haptics.SetBackend([this](float strength, int milliseconds) {
    // Maps 0..1 onto SDL's 16-bit range, truncating: 0.5 gives 32767. A strength above 1 would not
    // fit.
    const auto level = static_cast<uint16_t>(strength * 65535.f);
    return SDL_GameControllerRumble(controller, level, level, static_cast<uint32_t>(milliseconds)) == 0;
  });
  return true;
}

}  // namespace platform::input
