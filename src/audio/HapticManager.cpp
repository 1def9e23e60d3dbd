/*
 * Passes a vibration request to the platform's haptics, reading the setting afresh on each call,
 * so a toggle takes effect from the next request.
 */
#include "audio/HapticManager.h"

#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "platform/input/Haptics.h"
#include "platform/ioc/Injector.h"

namespace audio {

void HapticManager::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  // A world without the facility (tests) vibrates nowhere.
  in.Optional(haptics);
}

void HapticManager::Vibrate(shared::HapticType hapticType) {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // A missing save counts as vibrations off.
  if (!save || !save->Vibrations || !haptics) return;
  haptics->Play(hapticType);
}

}  // namespace audio
