// Runs the upgrade popup: refreshes the stage and weapon sections from the save and the
// coins, sells the next player stage and weapon levels for coins or, when the coins do not
// suffice (or the weapon is still locked), for a rewarded video, and equips weapons at once.
// On closing after a change it tells the soldier to re-read his stats.
#pragma once

#include <functional>
#include <string>

#include "platform/ioc/Connections.h"
#include "progression/PlayerUpgradePopupView.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace platform::sdk {
class IAds;
}
namespace analytics {
class EventsManager;
}
namespace data {
class DataManager;
}
namespace shared {
class IAdsManager;
class ICoinWallet;
class ISoundsService;
struct OnCurrencyAmountUpdatedSignal;
struct PlayerStatsUpdatedSignal;
}  // namespace shared

namespace progression {

class StatsHelper;

class PlayerUpgradePopupMediator : public shared::BaseScenePopupMediator {
 public:
  static constexpr const char* StageRewardedName = "rewarded_upgrade_stage";
  static constexpr const char* WeaponRewardedName = "rewarded_upgrade_weapon";

  PlayerUpgradePopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }

  void Init(const std::any& sceneParameters) override;
  void Remove() override;
  void Show();

  bool IsShown() const { return isShown; }

 private:
  void Refresh();
  void UpdateStats();
  void UpdateWeapons();
  void ProcessUpgradePlayer();
  void ProcessUpgradeWeapon(const data::WeaponInfo* info);
  void ProcessSelectWeapon(const data::WeaponInfo* info);
  void ProcessClose();
  void UpgradeStage(bool isFromAd);
  void UpgradeOrUnlockWeapon(const data::WeaponInfo& info, bool isFromAd);
  void PlayRewarded(std::function<void()> action, const std::string& placement);
  void RemoveAdEvents();
  bool VideoReady() const;

  shared::ICoinWallet* currencyManager = nullptr;
  StatsHelper* statsHelper = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  platform::sdk::IAds* ads = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  shared::OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;

  bool isShown = false;
  bool isStatsUpdated = false;
  bool isEventsAdded = false;
  std::function<void()> currentRewardedAction;
  std::string currentPlacement;
  platform::ioc::Connections adEvents;
};

}  // namespace progression
