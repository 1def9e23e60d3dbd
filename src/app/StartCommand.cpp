#include "app/StartCommand.h"

#include "app/ContainerBridge.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Signals.h"
#include "campaign/EnemiesPool.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "economy/CurrenciesPool.h"
#include "economy/CurrencyManager.h"
#include "platform/ioc/Injector.h"
#include "player/weapons/BulletsPool.h"
#include "player/fx/FxPool.h"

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
  in(checkAnyStartMessagesToShowSignal);
}

// The order matters: the save is read before anything asks for progress, pools exist before
// states spawn enemies, and the remote configuration bridge starts after the ads manager.
void StartCommand::Execute() {
  // Reads the save file (creating it on a first start) and completes the record.
  if (dataManager) dataManager->Init();
  if (currenciesPool) currenciesPool->Init();
  if (enemiesPool) enemiesPool->Init();
  if (bulletsPool) bulletsPool->Init();
  if (fxPool) fxPool->Init();
  if (currencyManager) currencyManager->Init();
  if (statesManager) statesManager->Init();
  if (containerBridge) containerBridge->Init();
  if (checkAnyStartMessagesToShowSignal) checkAnyStartMessagesToShowSignal->Dispatch();
}

}  // namespace app
