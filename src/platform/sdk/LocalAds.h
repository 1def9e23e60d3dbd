// Advertisements that work offline: an interstitial or a rewarded video is a full-screen card
// drawn with the interface widgets (what it is, its placement, a countdown in real time, a
// close button once allowed), and the banner is a strip at the bottom of the screen. While a
// card is up the game stands still, as a phone app does under a full-screen advertisement.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/sdk/IAds.h"

namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace platform::sdk {

class LocalAnalytics;

class LocalAds : public IAds {
 public:
  // Real seconds.
  struct Timing {
    float interstitialSeconds = 5;        // its countdown
    float interstitialClosableAfter = 3;  // the close button shows
    float rewardedSeconds = 6;            // watched to here pays out
    float rewardedSkippableAfter = 2;     // the skip button shows (until the end)
    float reloadSeconds = 1;              // after a card closes, until the next of its kind is ready
    float bannerLoadSeconds = 0.5f;       // from LoadBanner (or the start, if later) to OnBannerLoaded
  };
  // The reward amount a watched video reports.
  static constexpr int RewardAmount = 1;
  // Objects a player (or the autopilot) taps; each is active only while its tap is allowed.
  static constexpr std::string_view CloseButtonName = "AdCloseButton";
  static constexpr std::string_view SkipButtonName = "AdSkipButton";
  // Above every canvas of the game (whose orders stay in the hundreds); the card over the banner.
  static constexpr int CardSortingOrder = 32000;
  static constexpr int BannerSortingOrder = 31000;

  // With noFill nothing is ever ready (--no-ads, or a phone offline). Analytics may be null.
  LocalAds(bool noFill, LocalAnalytics* analytics, Timing timing);
  LocalAds(bool noFill, LocalAnalytics* analytics) : LocalAds(noFill, analytics, Timing{}) {}
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  // Counts real frame time from now on. Its objects live in the world's don't-destroy-on-load
  // scene; Uninstall (also run by the destructor) removes them while the world still exists.
  void Install(core::World& world);
  void Uninstall();
  // The SDK has initialised: one interstitial and one rewarded video are ready (with fill).
  void Start();

  bool IsInterstitialReady() const override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsRewardedReady() const override;
  // Not ready (or no fill, or a card already up): OnRewardedFailed at once, as an SDK reports it.
  void ShowRewarded(const std::string& placement) override;
  void PreloadInterstitial(const std::string& placement) override;
  void PreloadRewarded(const std::string& placement) override;
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsShowing() const override { return showing != Kind::None; }
  RewardedPaidEvent& OnRewardedPaid() override { return paid; }
  RewardedFailedEvent& OnRewardedFailed() override { return failed; }
  BannerLoadedEvent& OnBannerLoaded() override { return bannerLoaded; }

  // What the card's buttons do; each does nothing while its button is not shown.
  void Close();
  void Skip();
  bool CanClose() const;
  bool CanSkip() const;
  // Real seconds the card has been up.
  float ShowingSeconds() const { return elapsed; }
  const std::string& ShowingPlacement() const { return placement_; }
  bool IsBannerLoaded() const { return bannerState == BannerState::Loaded; }
  bool IsBannerShown() const;

 private:
  enum class Kind { None, Interstitial, Rewarded };
  enum class BannerState { None, Loading, Loaded };

  void Advance(float unscaledSeconds);
  void Open(Kind kind, const std::string& placement);
  // Takes the card down and gives back the time scale and the sound; the caller fires the event.
  void Finish(bool paid);
  void BuildCard();
  void BuildBanner();
  void Refresh();
  // Keeps the game still while a card is up; a time scale set meanwhile is the one to restore.
  void HoldGame();
  void ReleaseGame();
  void Record(std::string_view event, Kind kind, std::string_view placement, const char* extraKey = nullptr,
              bool extra = false, const char* reason = nullptr);
  static const char* KindName(Kind kind);

  bool noFill;
  LocalAnalytics* analytics_;
  Timing timing_;
  core::World* world_ = nullptr;
  int hook = 0;
  bool started = false;

  bool interstitialReady = false;
  bool rewardedReady = false;
  float interstitialReload = -1;  // seconds until ready again; < 0: not reloading
  float rewardedReload = -1;

  Kind showing = Kind::None;
  std::string placement_;
  float elapsed = 0;
  float savedTimeScale = 1;
  bool savedAudioPaused = false;

  BannerState bannerState = BannerState::None;
  float bannerWait = 0;
  bool bannerWanted = false;

  core::WeakRef<core::GameObject> card;
  core::WeakRef<core::GameObject> closeButton;
  core::WeakRef<core::GameObject> skipButton;
  core::WeakRef<ui::Text> kindText;
  core::WeakRef<ui::Text> placementText;
  core::WeakRef<ui::Text> countdownText;
  core::WeakRef<ui::Text> hintText;
  core::WeakRef<core::GameObject> banner;

  RewardedPaidEvent paid;
  RewardedFailedEvent failed;
  BannerLoadedEvent bannerLoaded;
};

}  // namespace platform::sdk
