#include "data/ResetPlayerProgressCommand.h"

#include "shared/Signals.h"
#include "data/DataManager.h"
#include "data/ICurrencyBalances.h"
#include "data/PlayerData.h"
#include "platform/ioc/Injector.h"

namespace data {

void ResetPlayerProgressCommand::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  // A pooled command keeps its last values: clear the optional one before asking again.
  currencyManager = nullptr;
  if (in.Has<ICurrencyBalances>()) in(currencyManager);
  in(preferences);
  in(campStatsUpdatedSignal);
  in(playerStatsUpdatedSignal);
  in(playerXpUpdatedSignal);
}

void ResetPlayerProgressCommand::Execute() {
  if (dataManager) dataManager->ResetProgress();
  if (currencyManager) currencyManager->ResetCoinsProgress();
  if (preferences) PlayerData(*preferences).SetCurrentLevel(0);
  // The displays reload from the record in this order: camp, player, then XP.
  if (campStatsUpdatedSignal) campStatsUpdatedSignal->Dispatch();
  if (playerStatsUpdatedSignal) playerStatsUpdatedSignal->Dispatch();
  if (playerXpUpdatedSignal) playerXpUpdatedSignal->Dispatch();
}

}  // namespace data
