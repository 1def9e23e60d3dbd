// Vibration at the game's hard moments (a hit on the camp, the lose sequence, coins), played
// through the platform's haptics only while the save's Vibrations setting is on.
#pragma once

#include "shared/IHapticService.h"

namespace data {
class DataManager;
}
namespace platform::input {
class Haptics;
}
namespace platform::ioc {
class Injector;
}

namespace audio {

class HapticManager : public shared::IHapticService {
 public:
  void Inject(platform::ioc::Injector& in);
  void Vibrate(shared::HapticType hapticType) override;

 private:
  data::DataManager* dataManager = nullptr;
  platform::input::Haptics* haptics = nullptr;
};

}  // namespace audio
