// An SDK that never initialises, never has an advertisement and drops every analytics
// event: the offline phone, and what tests get when they want no SDK at all.
#pragma once

#include "platform/sdk/IAds.h"
#include "platform/sdk/IAnalytics.h"
#include "platform/sdk/IMonetisationSdk.h"

namespace platform::sdk {

// Answers all three interfaces from one object with fixed replies: nothing is ready, nothing shows
// and calls return at once. Its only state is the three event objects, which exist so that
// subscribers have something real to attach to.
class NullSdk : public IMonetisationSdk, public IAds, public IAnalytics {
 public:
  bool IsInitialized() const override { return false; }
  // The listener is dropped and the id is 0, as LocalSdk answers when it keeps none.
  int AddInitializedListener(std::function<void()>) override { return 0; }
  void RemoveInitializedListener(int) override {}

  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  bool IsRewardedReady() const override { return false; }
  // Returns without raising paid or failed, so code that waits for an outcome must check
  // IsRewardedReady first.
  void ShowRewarded(const std::string&) override {}
  void PreloadInterstitial(const std::string&) override {}
  void PreloadRewarded(const std::string&) override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  bool IsShowing() const override { return false; }
  RewardedPaidEvent& OnRewardedPaid() override { return paid; }
  RewardedFailedEvent& OnRewardedFailed() override { return failed; }
  BannerLoadedEvent& OnBannerLoaded() override { return bannerLoaded; }

  void DesignEvent(const std::string&, float) override {}
  void ProgressionEvent(ProgressionStatus, const std::string&, int) override {}
  void LevelStarted(int) override {}
  void LevelCompleted(int) override {}
  void LevelFailed(int) override {}
  void TutorialStepStarted(int) override {}
  void TutorialStepCompleted(int) override {}
  void TutorialStepFailed(int) override {}
  void SuggestedRewarded(const std::string&) override {}

 private:
  // Handed out by reference, so they live as long as this object; nothing in the class raises
  // them.
  RewardedPaidEvent paid;
  RewardedFailedEvent failed;
  BannerLoadedEvent bannerLoaded;
};

}  // namespace platform::sdk
