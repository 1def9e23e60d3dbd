// Opens the upgrade popup from the HUD button (and says so to analytics), and keeps the
// button's badge in step with the coins and the experience.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "progression/UpgradePlayerButtonView.h"

namespace platform::ioc {
class Injector;
}
namespace analytics {
class EventsManager;
}
namespace data {
class DataManager;
class PlayerOptions;
}  // namespace data
namespace shared {
class ICoinWallet;
class IViewsManager;
struct OnCurrencyAmountUpdatedSignal;
struct PlayerXpUpdatedSignal;
}  // namespace shared

namespace progression {

class StatsHelper;

class UpgradePlayerButtonMediator : public platform::ioc::MediatorOf<UpgradePlayerButtonView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void UpdateBadge();

  shared::IViewsManager* viewsManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  StatsHelper* statsHelper = nullptr;
  data::DataManager* dataManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::ICoinWallet* currencyManager = nullptr;
  shared::PlayerXpUpdatedSignal* playerXpUpdatedSignal = nullptr;
  shared::OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
};

}  // namespace progression
