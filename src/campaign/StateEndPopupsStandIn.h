// Stands in for the state-end popups while their scenes are not built: each answers at once as
// its popup does when the player declines the advertisement. The win popup pays the state's
// reward (saved at once), sends the coins to the counter and hands the game back to the next
// state; the lose popup either loses the attempt or, after a soldier death early in the
// campaign, respawns the soldier.
#pragma once

#include "campaign/IStateEndPopups.h"

namespace shared {
class ICurrencyService;
struct LevelPlayStartSignal;
struct ProcessStateLoseSignal;
struct RespawnPlayerSignal;
struct ShowFlyingCurrencyEffectSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class CommonOptions;
class ICampaignProgress;
class IGameModel;
class RemoteConfigOptions;
}  // namespace data

namespace campaign {

class StateEndPopupsStandIn : public IStateEndPopups {
 public:
  void Inject(platform::ioc::Injector& in);

  void ShowWinPopup(IEnemyState& state) override;
  void ShowLosePopup() override;

  // The lose popup's "No thanks": true when the attempt is lost (the camp is destroyed, or the
  // campaign is past the states where a soldier death is forgiven), false when only the
  // soldier respawns.
  static bool DeclineLosesAttempt(bool campDestroyed, int currentEnemyStateNum, int playerDeathEnablingStateNum);

 private:
  // The win popup closing: play goes on in the next state.
  void HideWinPopup();

  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::ICampaignProgress* campaignProgress = nullptr;
  shared::ICurrencyService* currencyManager = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  shared::ShowFlyingCurrencyEffectSignal* onFlyingCurrencyReceived = nullptr;
  shared::ProcessStateLoseSignal* processStateLoseSignal = nullptr;
  shared::RespawnPlayerSignal* respawnPlayerSignal = nullptr;
};

}  // namespace campaign
