// Runs the rewarded coins button: during a level it stays hidden for a delay, shows for a
// while and hides again, in a loop, each showing offering more coins up to the state's cap;
// a paid video grants the shown amount and starts the loop and the amount over. Remote
// settings can make it a permanent button with a fixed amount instead.
#pragma once

#include <vector>

#include "data/OfferRecords.h"
#include "economy/RewardedCoinsButtonView.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/Mediator.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Sequence.h"

namespace platform::routines {
class RoutineRunner;
}
namespace platform::sdk {
class IAds;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class ICampaignProgress;
class RemoteConfigOptions;
}  // namespace data
namespace analytics {
class EventsManager;
}
namespace shared {
class IAdsManager;
class ICurrencyService;
struct LevelPlayEndSignal;
struct LevelPlayStartSignal;
}  // namespace shared

namespace economy {

class RewardedCoinsButtonMediator : public platform::ioc::Mediator {
 public:
  static constexpr const char* RewardedCoinsAdName = "rewarded_coins_button_ad";
  // Real seconds to wait for the remote configuration before the designer values are used.
  static constexpr float ConfigWaitSeconds = 2.f;

  RewardedCoinsButtonView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  bool IsButtonAlwaysShowing() const;
  int CurrentAmount() const;
  int ShowIndex() const { return currShowIdx; }
  bool IsSetUp() const { return setUp; }

 private:
  void SetUp();
  void ProcessLevelStart();
  void ProcessLevelEnd();
  void ProcessClick();
  void ProcessPaid();
  void ProcessFailed();
  void StartCycle();
  void StopCycle();
  void RemoveAdEvents();
  platform::routines::Routine Cycle();

  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::ICurrencyService* currencyManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  platform::sdk::IAds* ads = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  platform::routines::RoutineRunner* routines = nullptr;
  platform::tween::TweenManager* tweens = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  shared::LevelPlayEndSignal* levelPlayEndSignal = nullptr;

  int currShowIdx = 0;
  bool inflation = false;
  float showTime = 0;
  float showDelay = 0;
  int rewardedButtonCoinsDefaultAmount = 0;
  std::vector<data::CoinsButtonStateInfo> coinsButtonStateInfos;
  bool setUp = false;
  bool isEventsAdded = false;
  int clickedAmount = 0;
  platform::routines::RoutineHandle cycle;
  platform::tween::Sequence setUpDelay;
  platform::ioc::Connections adEvents;
};

}  // namespace economy
