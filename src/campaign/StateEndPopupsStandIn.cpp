#include "campaign/StateEndPopupsStandIn.h"

#include "shared/Debugger.h"

#include "campaign/IEnemyState.h"
#include "data/CommonOptions.h"
#include "data/ICampaignProgress.h"
#include "data/IGameModel.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/ICurrencyService.h"
#include "shared/IPlayerCamp.h"
#include "shared/Signals.h"

namespace campaign {

void StateEndPopupsStandIn::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(commonOptions);
  in(remoteConfigOptions);
  in(campaignProgress);
  in(currencyManager);
  in(levelPlayStartSignal);
  in(onFlyingCurrencyReceived);
  in(processStateLoseSignal);
  in(respawnPlayerSignal);
}

void StateEndPopupsStandIn::ShowWinPopup(IEnemyState& state) {
  const int reward = state.WinRewardAmount();
  // Paid on showing, so a player who closes the game under the popup keeps it.
  currencyManager->AddCurrency(shared::CurrencyType::Soft, reward, true);
  onFlyingCurrencyReceived->Dispatch(shared::CurrencyType::Soft, reward, nullptr);
  HideWinPopup();
}

void StateEndPopupsStandIn::HideWinPopup() {
  if (gameModel) {
    gameModel->SetIsGameGoing(true);
    gameModel->SetIsLevelWin(false);
  }
  if (commonOptions) {
    if (commonOptions->CampVirtualCamera) commonOptions->CampVirtualCamera->SetActive(false);
    if (commonOptions->PlayerVirtualCamera) commonOptions->PlayerVirtualCamera->SetActive(true);
  }
  shared::Debugger::Log("StateEndPopupsStandIn -> win popup closed: the next state's play begins");
  levelPlayStartSignal->Dispatch();
}

bool StateEndPopupsStandIn::DeclineLosesAttempt(bool campDestroyed, int currentEnemyStateNum,
                                                int playerDeathEnablingStateNum) {
  return campDestroyed || currentEnemyStateNum >= playerDeathEnablingStateNum;
}

void StateEndPopupsStandIn::ShowLosePopup() {
  // The declined advertisement's interstitial (no_thanks_inter) goes here once ads exist.
  const shared::IPlayerCamp* camp = gameModel ? gameModel->PlayerCamp() : nullptr;
  const bool campDestroyed = camp && camp->IsDestroyed();
  const int stateNum = campaignProgress ? campaignProgress->CurrentEnemyStateNum() : 0;
  const int enablingNum = remoteConfigOptions->PlayerDeathEnablingStateNum();
  if (DeclineLosesAttempt(campDestroyed, stateNum, enablingNum)) {
    // The campaign saves and reloads from here; nothing else to undo.
    processStateLoseSignal->Dispatch();
  } else {
    // The player-respawn analytics event goes here once analytics exist.
    respawnPlayerSignal->Dispatch();
  }
}

}  // namespace campaign
