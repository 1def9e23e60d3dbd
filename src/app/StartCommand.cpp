#include "app/StartCommand.h"

#include "app/ContainerBridge.h"
#include "audio/OptimizationManager.h"
#include "audio/SoundsManager.h"
#include "campaign/EnemiesPool.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "debug/DebuggerWrapper.h"
#include "economy/CurrenciesPool.h"
#include "economy/CurrencyManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "player/fx/FxPool.h"
#include "player/weapons/BulletsPool.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Signals.h"

namespace app {

void StartCommand::Inject(platform::ioc::Injector& in) {
  in(coroutineExecutor);
  in(dataManager);
  in(containerBridge);
  in(fxPool);
  in(statesManager);
  in(enemiesPool);
  in(bulletsPool);
  in(currenciesPool);
  in(currencyManager);
  in(adsManager);
  in(optimizationManager);
  in(soundsManager);
  in(debuggerWrapper);
  in(iapManager);
  in(checkAnyStartMessagesToShowSignal);
}

// The order matters: the save is read before anything asks for progress, pools exist before
// states spawn enemies, and the remote configuration bridge starts after the ads manager.
void StartCommand::Execute() {
  // Reads the save file (creating it on a first start) and completes the record.
  dataManager->Init();
  currenciesPool->Init();
  enemiesPool->Init();
  bulletsPool->Init();
  fxPool->Init();
  debuggerWrapper->Init();
  currencyManager->Init();
  statesManager->Init();
  adsManager->Init();
  iapManager->Init();
  containerBridge->Init();
  optimizationManager->Init();
  soundsManager->Init();
  checkAnyStartMessagesToShowSignal->Dispatch();
}

}  // namespace app
