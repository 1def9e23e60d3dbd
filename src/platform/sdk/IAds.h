// Advertisements as the game sees them: interstitials and rewarded videos by placement name,
// and a banner at the bottom of the screen. A caller that wants a rewarded video's reward
// listens to OnRewardedPaid and OnRewardedFailed before ShowRewarded, stops listening on the
// first of the two, and grants the reward only on the paid-out event.
#pragma once

#include <string>

#include "platform/ioc/Signal.h"

namespace platform::sdk {

class IAds {
 public:
  // The placement whose video was watched to the end, and the SDK's reward amount.
  using RewardedPaidEvent = ioc::Signal<std::string, int>;
  // The placement that could not be shown (or was closed before its end).
  using RewardedFailedEvent = ioc::Signal<std::string>;
  using BannerLoadedEvent = ioc::Signal<>;

  virtual ~IAds() = default;

  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;
  virtual void PreloadInterstitial(const std::string& placement) = 0;
  virtual void PreloadRewarded(const std::string& placement) = 0;

  // Loads a banner of the standard size at the bottom of the screen; OnBannerLoaded follows.
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // A full-screen advertisement is on screen.
  virtual bool IsShowing() const = 0;

  virtual RewardedPaidEvent& OnRewardedPaid() = 0;
  virtual RewardedFailedEvent& OnRewardedFailed() = 0;
  virtual BannerLoadedEvent& OnBannerLoaded() = 0;
};

}  // namespace platform::sdk
