// Vibration feedback as the game's folders ask for it; the haptic manager implements it and
// plays nothing while vibrations are switched off.
#pragma once

#include "platform/input/Haptics.h"

namespace shared {

// The haptics facility's standard feedback styles, by the same numbers (content and the debug
// panel store them).
using HapticType = platform::input::Haptics::Style;

class IHapticService {
 public:
  virtual ~IHapticService() = default;
  virtual void Vibrate(HapticType hapticType) = 0;
};

}  // namespace shared
