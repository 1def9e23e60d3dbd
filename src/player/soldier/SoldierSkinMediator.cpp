/*
 * Compares the skin id in the save with the one worn, and asks the view to change only when they
 * differ.
 */
#include "player/soldier/SoldierSkinMediator.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace player {

void SoldierSkinMediator::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(playerStatsUpdatedSignal);
}

void SoldierSkinMediator::OnRegister() {
  connections.Listen(playerStatsUpdatedSignal, [this] { UpdateSkin(); });
  UpdateSkin();
}

void SoldierSkinMediator::UpdateSkin() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  const std::string skin = save ? save->SelectedSkinId : std::string();
  if (skin == view->Worn()) return;
  // An id with no skin row leaves Worn() empty, so each later signal tries it again; reported
  // keeps that from logging again.
  if (!view->Wear(skin) && reported != skin) {
    reported = skin;
    shared::Debugger::LogError("SoldierSkinMediator -> No skin " + skin +
                               " on the soldier; the default uniform is worn");
  }
}

}  // namespace player
