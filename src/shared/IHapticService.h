// Vibration feedback as the game's folders ask for it; the haptic manager implements it and
// plays nothing while vibrations are switched off.
#pragma once

namespace shared {

// The haptics facility's standard feedback styles; content and the debug panel store the numbers.
enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

class IHapticService {
 public:
  virtual ~IHapticService() = default;
  virtual void Vibrate(HapticType hapticType) = 0;
};

}  // namespace shared
