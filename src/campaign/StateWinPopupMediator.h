// Runs the win popup: pays the won state's reward as it opens (saved at once), sends the coins
// flying to the counter once it is shown, pays the reward a second time for a watched rewarded
// video, and on closing hands the game to the next state. When its scene goes it asks for an
// offer popup, the state-complete interstitial and, at the right state, the upgrade tutorial.
#pragma once

#include "campaign/StateWinPopupView.h"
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
class DataManager;
class ICampaignProgress;
class IGameModel;
class RemoteConfigOptions;
}  // namespace data
namespace shared {
class IAdsManager;
class ICurrencyService;
struct LevelPlayStartSignal;
struct ShowFlyingCurrencyEffectSignal;
struct ShowUpgradeTutorialWhenPossibleSignal;
struct TryShowOfferPopupSignal;
}  // namespace shared

namespace campaign {

class IEnemyState;

class StateWinPopupMediator : public shared::BaseScenePopupMediator {
 public:
  static constexpr const char* AdditionalRewardedName = "additional_rewarded_name";

  StateWinPopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }

  void Init(const std::any& sceneParameters) override;
  void Remove() override;
  void ProcessShown() override;

 private:
  void Show(IEnemyState& state);
  void Hide();
  void ProcessRewardButtonClick();
  void ProcessRewardedPaid();
  void ProcessRewardedFailed();
  void RemoveAdEvents();
  int Reward() const;

  shared::ICurrencyService* currencyManager = nullptr;
  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::DataManager* dataManager = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  platform::sdk::IAds* ads = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  shared::ShowUpgradeTutorialWhenPossibleSignal* showUpgradeTutorialWhenPossibleSignal = nullptr;
  shared::TryShowOfferPopupSignal* tryShowOfferPopupSignal = nullptr;
  shared::ShowFlyingCurrencyEffectSignal* OnFlyingCurrencyReceived = nullptr;

  IEnemyState* winState = nullptr;
  platform::ioc::Connections adEvents;
  bool isEventsAdded = false;
  bool isHidden = false;
};

}  // namespace campaign
