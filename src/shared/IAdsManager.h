// The one gate through which the game shows advertisements: interstitials at fixed moments
// under cooldowns and campaign gates, rewarded videos the player asks for, and the banner.
// The advertisement policy (monetisation/) implements it; callers name the placement.
#pragma once

#include <string>

namespace shared {

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  // No no-ads item bought.
  virtual bool IsIntersEnabled() const = 0;
  // A rewarded video is ready (the popups enable their video buttons on it).
  virtual bool IsRewaredeAvailalble() const = 0;
  // A gameplay interstitial, now or after a short delay, when the gates allow it.
  virtual void ShowInter(const std::string& interName, bool withDelay) = 0;
  // The interstitial after a won state's popup, with its own campaign gate.
  virtual void ShowStateCompleteInter(const std::string& interName) = 0;
  // Shows a rewarded video; the caller listens to the SDK's paid-out and failed events.
  virtual void ShowRewarded(const std::string& rewardedName) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace shared
