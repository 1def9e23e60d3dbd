// Runs the new-weapon popup: shows the weapon it was opened with (a const data::WeaponInfo*),
// equips it (the soldier takes it at once and the popup closes), buys its next level with
// coins (never a video here), or just closes.
#pragma once

#include "progression/NewWeaponPopupView.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace analytics {
class EventsManager;
}
namespace data {
class DataManager;
}
namespace shared {
class ICoinWallet;
class ISoundsService;
struct PlayerStatsUpdatedSignal;
}  // namespace shared

namespace progression {

class StatsHelper;

class NewWeaponPopupMediator : public shared::BaseScenePopupMediator {
 public:
  NewWeaponPopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override;

  const data::WeaponInfo* CurrentWeaponInfo() const { return currentWeaponInfo; }

 private:
  void Show(const data::WeaponInfo& info);
  void UpdateStats(int level);
  void Equip();
  void Upgrade();
  void Close();

  StatsHelper* statsHelper = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::ICoinWallet* currencyManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;

  const data::WeaponInfo* currentWeaponInfo = nullptr;
  bool isHidden = false;
};

}  // namespace progression
