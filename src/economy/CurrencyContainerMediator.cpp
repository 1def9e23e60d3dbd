/*
 * Connects a coin pile to the balance. A touch that passes the lock and tag checks starts the
 * pile's flight, and the pile answers with one signal per arriving coin, which becomes a credit
 * here. On removal, the units still in the air are credited in one sum.
 */
#include "economy/CurrencyContainerMediator.h"

#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "economy/CurrencyManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"

namespace economy {

void CurrencyContainerMediator::Inject(platform::ioc::Injector& in) {
  in(currencyManager);
  in(playerOptions);
  in(dataManager);
}

void CurrencyContainerMediator::OnRegister() {
  if (!view) return;
  connections.Listen(view->OnTouched, [this](platform::core::GameObject* other) { OnTouched(other); });
  connections.Listen(view->OnCurrencyCollected,
                     [this](int amount, bool isLast) { OnCurrencyCollected(amount, isLast); });
  // Runs after the listeners are connected, so no signal of the pile is missed.
  view->Init();
}

void CurrencyContainerMediator::OnRemove() {
  if (!view) return;
  const int inFlight = view->TakeCoinsInFlight();
  if (inFlight <= 0 || !currencyManager) return;
  // The tutorial mark is set before AddCurrency, so it is already in place when that call saves.
  if (view->IsTutorial() && dataManager)
    dataManager->AddDoneTutorial(shared::TutorialType::Basic_CurrencyCollecting, false);
  currencyManager->AddCurrency(view->Type(), inFlight, true);
}

void CurrencyContainerMediator::OnTouched(platform::core::GameObject* other) {
  // Touches repeat while something stays in the trigger; the lock set on collection drops the
  // later ones here.
  if (!other || view->IsCollectingLocked) return;
  if (!other->CompareTag("Player") && !other->CompareTag("Truck")) return;
  platform::core::GameObject* target = playerOptions ? playerOptions->CoinsTargetPoint : nullptr;
  if (!target) {
    shared::Debugger::LogError("CurrencyContainerMediator -> PlayerOptions.CoinsTargetPoint is not set");
    return;
  }
  view->ProcessCurrencyCollected(target->transform());
}

void CurrencyContainerMediator::OnCurrencyCollected(int amount, bool isLast) {
  if (isLast && view->IsTutorial() && dataManager)
    dataManager->AddDoneTutorial(shared::TutorialType::Basic_CurrencyCollecting, false);
  if (currencyManager) currencyManager->AddCurrencyWithFx(view->Type(), amount, isLast);
}

}  // namespace economy
