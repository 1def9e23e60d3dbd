// The advertisement policy: whether an interstitial may show now (no-ads item, the time since
// the last interstitial and since the last rewarded video, how far the campaign has got, the
// remote switches), the delayed interstitial, rewarded videos and the banner. Every shown
// advertisement is recorded in the save, so the cooldowns survive a restart.
#pragma once

#include <string>

#include "platform/ioc/Connections.h"
#include "platform/routines/Routine.h"
#include "shared/IAdsManager.h"

namespace platform::ioc {
class Injector;
}
namespace platform::sdk {
class IAds;
}
namespace shared {
class CoroutineExecutor;
struct GlobalConfigHelper;
}  // namespace shared
namespace data {
class DataManager;
class DateManager;
class ICampaignProgress;
class RemoteConfigOptions;
struct SaveInfo;
}  // namespace data
namespace analytics {
class EventsManager;
}

namespace monetisation {

class AdsManager : public shared::IAdsManager {
 public:
  static constexpr float InterShowingDelay = 1.5f;

  void Inject(platform::ioc::Injector& in);
  // Called by the start command; nothing to set up.
  void Init() {}

  bool IsIntersEnabled() const override;
  // The most recent advertisement sets the wait: the after-video delay after a rewarded
  // video, the global one after an interstitial. A clock set back waits until it passes the
  // stored date plus the delay again.
  bool IsIntersCooldownReady() const;
  // The state being played is far enough into the campaign for gameplay interstitials.
  bool IsIntersAllowedByState() const;
  bool IsRewaredeAvailalble() const override;
  void ShowInter(const std::string& interName, bool withDelay) override;
  void ShowStateCompleteInter(const std::string& interName) override;
  void ShowRewarded(const std::string& rewardedName) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  // Shows an interstitial the SDK has ready and records it; nothing is recorded otherwise.
  void ShowInterstitial(const std::string& interName);
  platform::routines::Routine ShowInterAfterDelay(std::string interName);
  bool IsBannerAllowed() const;
  void ProcessBannerLoaded();
  // The save record, or null (logged) after the debug panel deleted the saves.
  data::SaveInfo* Record(const char* operation) const;

  data::DataManager* dataManager = nullptr;
  data::DateManager* dateManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  shared::GlobalConfigHelper* globalConfig = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  platform::sdk::IAds* ads = nullptr;
  // One banner-loaded registration per ShowBanner that had to load the banner; all are left
  // when the context goes.
  platform::ioc::Connections bannerLoadedListeners;
};

}  // namespace monetisation
