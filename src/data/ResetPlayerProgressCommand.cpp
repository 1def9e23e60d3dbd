#include "data/ResetPlayerProgressCommand.h"

#include "data/DataManager.h"
#include "data/ICurrencyBalances.h"
#include "data/PlayerData.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace data {

void ResetPlayerProgressCommand::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(currencyManager);
  in(preferences);
  in(campStatsUpdatedSignal);
  in(playerStatsUpdatedSignal);
  in(playerXpUpdatedSignal);
}

void ResetPlayerProgressCommand::Execute() {
  dataManager->ResetProgress();
  currencyManager->ResetCoinsProgress();
  PlayerData(*preferences).SetCurrentLevel(0);
  // The displays reload from the record in this order: camp, player, then XP.
  campStatsUpdatedSignal->Dispatch();
  playerStatsUpdatedSignal->Dispatch();
  playerXpUpdatedSignal->Dispatch();
}

}  // namespace data
