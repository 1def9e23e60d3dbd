// The advertisement policy: whether an interstitial may show now (no-ads item, the time since
// the last interstitial and since the last rewarded video, how far the campaign has got, the
// remote switches), the delayed interstitial, rewarded videos and the banner. Every shown
// advertisement is recorded in the save, so the cooldowns survive a restart.
#pragma once

#include <string>

#include "shared/IAdsManager.h"

namespace platform::ioc {
class Injector;
}

namespace monetisation {

class AdsManager : public shared::IAdsManager {
 public:
  static constexpr float InterShowingDelay = 1.5f;

  void Inject(platform::ioc::Injector& in);
  // Called by the start command; nothing to set up.
  void Init() {}

  bool IsIntersEnabled() const override;
  bool IsIntersCooldownReady() const;
  bool IsIntersAllowedByState() const;
  bool IsRewaredeAvailalble() const override;
  void ShowInter(const std::string& interName, bool withDelay) override;
  void ShowStateCompleteInter(const std::string& interName) override;
  void ShowRewarded(const std::string& rewardedName) override;
  void ShowBanner() override;
  void HideBanner() override;
};

}  // namespace monetisation
