// Runs the lose popup: a revive for a rewarded video (the camp is restored and every attacker
// dies), or "No thanks", which loses the attempt when the camp fell or the campaign is past
// the states where a soldier's death is forgiven, and otherwise only brings the soldier back.
// A video's result that arrives after the popup closed changes nothing.
#pragma once

#include "campaign/StateLosePopupView.h"
#include "platform/ioc/Connections.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace platform::sdk {
class IAds;
}
namespace analytics {
class EventsManager;
}
namespace data {
class CommonOptions;
class ICampaignProgress;
class IGameModel;
class RemoteConfigOptions;
}  // namespace data
namespace shared {
class IAdsManager;
struct ProcessStateLoseSignal;
struct ReviveBaseSignal;
struct RespawnPlayerSignal;
}  // namespace shared

namespace campaign {

class StateLosePopupMediator : public shared::BaseScenePopupMediator {
 public:
  static constexpr const char* ReviveBaseAdName = "revive_base";
  static constexpr const char* NoThanksInterName = "no_thanks_inter";

  StateLosePopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }

  void Init(const std::any& sceneParameters) override;
  void Remove() override;

  // "No thanks": true when the attempt is lost (the camp is destroyed, or the campaign is past
  // the states where a soldier death is forgiven), false when only the soldier respawns.
  static bool DeclineLosesAttempt(bool campDestroyed, int currentEnemyStateNum, int playerDeathEnablingStateNum);

 private:
  void ProcessNoThanks();
  void ProcessReviveClick();
  void ProcessReviveRewardedEnd();
  void ProcessReviveRewardedFailed();
  void RemoveAdEvents();
  void Hide();
  bool IsCampDestroyed() const;
  bool IsPlayerDead() const;

  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  platform::sdk::IAds* ads = nullptr;
  shared::ProcessStateLoseSignal* processStateLoseSignal = nullptr;
  shared::ReviveBaseSignal* reviveBaseSignal = nullptr;
  shared::RespawnPlayerSignal* respawnPlayerSignal = nullptr;

  platform::ioc::Connections adEvents;
  bool isShown = false;
  bool isEventsAdded = false;
};

}  // namespace campaign
