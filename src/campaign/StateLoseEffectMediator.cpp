/*
 * Ties the lose signal to the view while registered: each dispatch first marks the level as lost
 * in the game model, then starts the view's scene.
 */
#include "campaign/StateLoseEffectMediator.h"

#include "data/IGameModel.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace campaign {

void StateLoseEffectMediator::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(startStateLoseEffectSignal);
}

void StateLoseEffectMediator::OnRegister() {
  if (!view) return;
  connections.Listen(startStateLoseEffectSignal, [this] {
    if (gameModel) gameModel->SetIsLevelLose(true);
    view->StartLoseEffect();
  });
}

void StateLoseEffectMediator::OnRemove() { connections.DisconnectAll(); }

}  // namespace campaign
