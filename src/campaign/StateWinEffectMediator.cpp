/*
 * Connects two game signals to the win effect view for as long as the mediator is registered.
 * OnRegister leaves without connecting when there is no view, which is why the handlers can use
 * view unchecked.
 */
#include "campaign/StateWinEffectMediator.h"

#include "campaign/IEnemyState.h"
#include "data/IGameModel.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace campaign {

void StateWinEffectMediator::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(startStateWinEffectSignal);
  in(levelPlayStartSignal);
}

void StateWinEffectMediator::OnRegister() {
  if (!view) return;
  // Loaded at registration, so the templates are ready before the first win arrives.
  view->LoadFireworkPrefabs();
  connections.Listen(startStateWinEffectSignal, [this](IEnemyState* state) { ProcessStateWin(state); });
  connections.Listen(levelPlayStartSignal, [this] { view->DeleteFireworksAfterDelay(); });
}

void StateWinEffectMediator::OnRemove() { connections.DisconnectAll(); }

void StateWinEffectMediator::ProcessStateWin(IEnemyState* state) {
  // StateWinPopupMediator::Hide takes this flag back when the win popup closes.
  if (gameModel) gameModel->SetIsLevelWin(true);
  if (!state) {
    shared::Debugger::LogError("StateWinEffectMediator -> No state to show the win of");
    return;
  }
  view->StartWinEffect(*state);
}

}  // namespace campaign
