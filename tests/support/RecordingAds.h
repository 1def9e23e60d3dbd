// Advertisements for tests: an interstitial and a rewarded video ready unless told otherwise,
// every request recorded, and the paid / failed / banner events raised by the test.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/IAds.h"

namespace testing_support {

class RecordingAds : public platform::sdk::IAds {
 public:
  bool interReady = true;
  bool rewardedReady = true;
  std::vector<std::string> shown;

  bool IsInterstitialReady() const override { return interReady; }
  void ShowInterstitial(const std::string& placement) override { shown.push_back("inter " + placement); }
  bool IsRewardedReady() const override { return rewardedReady; }
  void ShowRewarded(const std::string& placement) override { shown.push_back("rewarded " + placement); }
  void PreloadInterstitial(const std::string&) override {}
  void PreloadRewarded(const std::string&) override {}
  void LoadBanner() override { shown.push_back("load banner"); }
  void ShowBanner() override { shown.push_back("show banner"); }
  void HideBanner() override { shown.push_back("hide banner"); }
  bool IsShowing() const override { return false; }
  RewardedPaidEvent& OnRewardedPaid() override { return paid; }
  RewardedFailedEvent& OnRewardedFailed() override { return failed; }
  BannerLoadedEvent& OnBannerLoaded() override { return bannerLoaded; }

  RewardedPaidEvent paid;
  RewardedFailedEvent failed;
  BannerLoadedEvent bannerLoaded;
};

}  // namespace testing_support
