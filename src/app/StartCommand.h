// Runs once per context when the game launches: initialises the services in their fixed
// order, then asks for the start-of-game messages.
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
class CoroutineExecutor;
struct CheckAnyStartMessagesToShowSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace data {
class DataManager;
}
namespace economy {
class CurrenciesPool;
class CurrencyManager;
}  // namespace economy
namespace campaign {
class EnemiesPool;
class StatesManager;
}  // namespace campaign
namespace player {
class BulletsPool;
class FxPool;
}  // namespace player
namespace monetisation {
class AdsManager;
class IAPManager;
}  // namespace monetisation
namespace audio {
class OptimizationManager;
class SoundsManager;
}  // namespace audio
namespace debug {
class DebuggerWrapper;
}

namespace app {

class ContainerBridge;

class StartCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  data::DataManager* dataManager = nullptr;
  ContainerBridge* containerBridge = nullptr;
  player::FxPool* fxPool = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  campaign::EnemiesPool* enemiesPool = nullptr;
  player::BulletsPool* bulletsPool = nullptr;
  economy::CurrenciesPool* currenciesPool = nullptr;
  economy::CurrencyManager* currencyManager = nullptr;
  monetisation::AdsManager* adsManager = nullptr;
  audio::OptimizationManager* optimizationManager = nullptr;
  audio::SoundsManager* soundsManager = nullptr;
  debug::DebuggerWrapper* debuggerWrapper = nullptr;
  monetisation::IAPManager* iapManager = nullptr;
  shared::CheckAnyStartMessagesToShowSignal* checkAnyStartMessagesToShowSignal = nullptr;
};

}  // namespace app
