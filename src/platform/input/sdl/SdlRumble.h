// A rumble backend for Haptics: the first game controller (or joystick) that can rumble.
// Phones have no SDL rumble device; on a desktop a pad gives the feel of it. Without one,
// Start returns false and Haptics only logs.
#pragma once

#include "platform/input/Haptics.h"

struct _SDL_GameController;

namespace platform::input {

class SdlRumble {
 public:
  SdlRumble() = default;
  ~SdlRumble();
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  // Opens a rumble device and becomes the backend of haptics; false when there is none.
  bool Start(Haptics& haptics);

 private:
  _SDL_GameController* controller = nullptr;
  Haptics* haptics_ = nullptr;
};

}  // namespace platform::input
