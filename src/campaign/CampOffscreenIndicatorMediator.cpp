/*
 * Ties the camp's marker to the game: on registration it points the view at CampBody and passes
 * health changes and hits on to it until removal.
 */
#include "campaign/CampOffscreenIndicatorMediator.h"

#include "data/CommonOptions.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace campaign {

void CampOffscreenIndicatorMediator::Inject(platform::ioc::Injector& in) {
  in(commonOptions);
  in(onPlayerCampHealthChangeSignal);
  in(onPlayerCampAttackedSignal);
}

void CampOffscreenIndicatorMediator::OnRegister() {
  // Comes before the listeners, because PunchOnHit needs the originalScale recorded here.
  view->Prepare(commonOptions->CampBody);
  connections.Listen(onPlayerCampHealthChangeSignal,
                     [this](float current, float maximum) { view->UpdateHealth(current, maximum); });
  connections.Listen(onPlayerCampAttackedSignal, [this](float) { view->PunchOnHit(); });
}

void CampOffscreenIndicatorMediator::OnRemove() { connections.DisconnectAll(); }

}  // namespace campaign
