/*
 * Simulates an advertisement network inside the game, with readiness flags, countdowns and a card
 * drawn by the game's own UI. Unless there is no fill, Start makes both full-screen kinds ready.
 * Showing one uses up its flag and holds the game's time and audio until the player closes or
 * skips the card, which releases the game and starts the reload. A frame hook drives the
 * countdowns once Install and Start have both run. At most one full-screen advertisement is up at
 * a time, while the banner has its own load state and canvas.
 */
#include "platform/sdk/LocalAds.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/CardWidgets.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::sdk {

namespace {
using cards::Fill;
using cards::Label;
using cards::MakeBox;
using cards::MakeRect;
using core::GameObject;
using glm::vec2;
using glm::vec4;

constexpr vec4 Backdrop{0.07f, 0.08f, 0.10f, 1.f};
constexpr vec4 CardColour{0.95f, 0.95f, 0.93f, 1.f};
using cards::Ink;
using cards::Muted;
using cards::White;
constexpr vec4 CloseColour{0.18f, 0.60f, 0.31f, 1.f};
constexpr vec4 SkipColour = cards::DeclineGrey;
constexpr vec4 BannerColour{1.f, 0.84f, 0.29f, 1.f};
}  // namespace

LocalAds::LocalAds(bool noFill_, LocalAnalytics* analytics, Timing timing)
    : noFill(noFill_), analytics_(analytics), timing_(timing) {}

// The frame hook and the card's buttons call back into this object, so they must go with it. The
// world must still exist here unless Uninstall ran earlier.
LocalAds::~LocalAds() { Uninstall(); }

void LocalAds::Install(core::World& world) {
  Uninstall();
  world_ = &world;
  // Unscaled time, because an open advertisement sets the time scale to 0 and a scaled countdown
  // would then never end.
  hook = world.AddPhaseHook(core::World::Phase::FrameStart, [this] { Advance(world_->time().unscaledDeltaTime); });
}

// Does nothing when not installed, so Install can call it first and never leave a second hook
// behind. An advertisement still up is dropped with neither a paid nor a failed event.
void LocalAds::Uninstall() {
  if (!world_) return;
  if (showing != Kind::None) {
    // Must come before world_ is cleared: ReleaseGame gives the time scale and audio back through
    // it.
    ReleaseGame();
    showing = Kind::None;
  }
  world_->RemovePhaseHook(hook);
  if (auto* o = card.Get()) world_->DestroyImmediate(*o);
  if (auto* o = banner.Get()) world_->DestroyImmediate(*o);
  card.Reset();
  banner.Reset();
  world_ = nullptr;
  hook = 0;
}

void LocalAds::Start() {
  if (started) return;
  started = true;
  // With no fill the service still counts as started, but both ready flags stay false.
  if (noFill) {
    core::Log::Info("LocalAds -> started without advertisements (no fill)");
    return;
  }
  interstitialReady = true;
  rewardedReady = true;
}

const char* LocalAds::KindName(Kind kind) {
  switch (kind) {
    case Kind::Interstitial:
      return "interstitial";
    case Kind::Rewarded:
      return "rewarded";
    case Kind::None:
      break;
  }
  // Banner events are recorded with Kind::None, so that kind is spelled "banner".
  return "banner";
}

// Optional fields are left out rather than sent empty. A rewarded video watched to the end at
// placement "Shop" closes with kind "rewarded", placement "Shop" and paid true, and has no reason
// field.
void LocalAds::Record(std::string_view event, Kind kind, std::string_view placement, const char* extraKey, bool extra,
                      const char* reason) {
  if (!analytics_) return;
  nlohmann::json params = {{"kind", KindName(kind)}};
  if (!placement.empty()) params["placement"] = placement;
  if (extraKey) params[extraKey] = extra;
  if (reason) params["reason"] = reason;
  analytics_->Record(event, params);
}

bool LocalAds::IsInterstitialReady() const { return !noFill && interstitialReady; }
bool LocalAds::IsRewardedReady() const { return !noFill && rewardedReady; }

void LocalAds::ShowInterstitial(const std::string& placement) {
  // Checked before readiness: an advertisement on screen has used up its own flag, so a second
  // request of that kind would otherwise be recorded as "not ready" instead of "showing".
  if (showing != Kind::None) {
    core::Log::Warning("LocalAds -> interstitial " + placement + " refused: " + placement_ + " is on screen");
    Record("ad_failed", Kind::Interstitial, placement, nullptr, false, "showing");
    return;
  }
  if (!IsInterstitialReady()) {
    Record("ad_failed", Kind::Interstitial, placement, nullptr, false, noFill ? "no fill" : "not ready");
    return;
  }
  interstitialReady = false;
  Open(Kind::Interstitial, placement);
}

void LocalAds::ShowRewarded(const std::string& placement) {
  const char* reason = nullptr;
  if (showing != Kind::None) {
    core::Log::Warning("LocalAds -> rewarded video " + placement + " refused: " + placement_ + " is on screen");
    reason = "showing";
  } else if (!IsRewardedReady()) {
    reason = noFill ? "no fill" : "not ready";
  }
  if (reason) {
    Record("ad_failed", Kind::Rewarded, placement, nullptr, false, reason);
    // Runs the listeners before ShowRewarded returns, so a caller has to be listening before it
    // asks.
    failed.Dispatch(placement);
    return;
  }
  rewardedReady = false;
  Open(Kind::Rewarded, placement);
}

void LocalAds::PreloadInterstitial(const std::string& placement) {
  core::Log::Info("LocalAds -> preload interstitial for " + placement);
  // A negative reload time means no reload is running. Testing for it keeps repeated preloads from
  // restarting a countdown already under way.
  if (started && !noFill && !interstitialReady && interstitialReload < 0) interstitialReload = timing_.reloadSeconds;
}

void LocalAds::PreloadRewarded(const std::string& placement) {
  core::Log::Info("LocalAds -> preload rewarded video for " + placement);
  if (started && !noFill && !rewardedReady && rewardedReload < 0) rewardedReload = timing_.reloadSeconds;
}

void LocalAds::LoadBanner() {
  if (noFill) {
    Record("ad_failed", Kind::None, {}, nullptr, false, "no fill");
    return;
  }
  // A second load while one is under way changes nothing; a loaded banner reloads.
  if (bannerState == BannerState::Loading) return;
  // Reloading does not hide a banner already on screen, but ShowBanner is ignored until the load
  // ends. The wait only counts down once Start has run.
  bannerState = BannerState::Loading;
  bannerWait = timing_.bannerLoadSeconds;
}

void LocalAds::ShowBanner() {
  if (bannerState != BannerState::Loaded || !world_) return;
  if (!banner) BuildBanner();
  // Recorded only on the change from hidden to shown. A freshly built banner is inactive, so its
  // first showing counts.
  if (!IsBannerShown()) Record("banner_shown", Kind::None, {});
  bannerWanted = true;
  banner->SetActive(true);
}

void LocalAds::HideBanner() {
  // Must be asked before the banner is deactivated, as the answer comes from the object's own
  // active flag.
  if (IsBannerShown()) Record("banner_hidden", Kind::None, {});
  bannerWanted = false;
  if (auto* o = banner.Get()) o->SetActive(false);
}

bool LocalAds::IsBannerShown() const {
  const GameObject* o = banner.Get();
  return o && o->activeSelf();
}

bool LocalAds::CanClose() const {
  if (showing == Kind::Interstitial) return elapsed >= timing_.interstitialClosableAfter;
  if (showing == Kind::Rewarded) return elapsed >= timing_.rewardedSeconds;
  return false;
}

bool LocalAds::CanSkip() const {
  // The range excludes its end, so Skip and Close are never both available for a video. With a
  // length of 10 seconds and skipping allowed after 3, Skip is offered from 3 up to just under 10
  // and Close from 10 on.
  return showing == Kind::Rewarded && elapsed >= timing_.rewardedSkippableAfter && elapsed < timing_.rewardedSeconds;
}

// Callers have already checked that nothing is showing; a second HoldGame would save the held time
// scale of 0 as the one to restore. The card is built on first use and then reused, and Refresh
// resets the countdown and buttons left from the last showing.
void LocalAds::Open(Kind kind, const std::string& placement) {
  showing = kind;
  placement_ = placement;
  elapsed = 0;
  HoldGame();
  if (world_) {
    if (!card) BuildCard();
    card->SetActive(true);
    kindText->text = kind == Kind::Interstitial ? "Interstitial" : "Rewarded video";
    placementText->text = "Placement: " + placement;
  }
  Refresh();
  core::Log::Info(std::string("LocalAds -> showing ") + KindName(kind) + " " + placement);
  Record("ad_shown", kind, placement);
}

void LocalAds::Close() {
  if (!CanClose()) return;
  const Kind kind = showing;
  // Copied because Finish clears the placement. The event goes out last, so its listeners find the
  // game released and no advertisement showing.
  const std::string placement = placement_;
  Finish(kind == Kind::Rewarded);
  if (kind == Kind::Rewarded) paid.Dispatch(placement, RewardAmount);
}

void LocalAds::Skip() {
  if (!CanSkip()) return;
  const std::string placement = placement_;
  // A skipped video is recorded as closed with paid false, and its listeners get the failed event
  // instead of a reward.
  Finish(false);
  failed.Dispatch(placement);
}

void LocalAds::Finish(bool paidOut) {
  const Kind kind = showing;
  showing = Kind::None;
  if (auto* o = card.Get()) o->SetActive(false);
  ReleaseGame();
  // The next one of this kind loads once this one is gone, as with a real network.
  (kind == Kind::Interstitial ? interstitialReload : rewardedReload) = timing_.reloadSeconds;
  if (kind == Kind::Rewarded)
    Record("ad_closed", kind, placement_, "paid", paidOut);
  else
    Record("ad_closed", kind, placement_);
  placement_.clear();
}

// Saves what it changes, so a game that was already paused or silent stays so after the
// advertisement.
void LocalAds::HoldGame() {
  if (!world_) return;
  savedTimeScale = world_->time().timeScale;
  world_->time().timeScale = 0;
  if (auto* audio = world_->Facility<audio::AudioDevice>()) {
    savedAudioPaused = audio->paused();
    audio->SetPaused(true);
  }
}

void LocalAds::ReleaseGame() {
  if (!world_) return;
  world_->time().timeScale = savedTimeScale;
  if (auto* audio = world_->Facility<audio::AudioDevice>()) audio->SetPaused(savedAudioPaused);
}

// Reloads and the banner load go on while an advertisement is up; only the part after the showing
// check belongs to the card.
void LocalAds::Advance(float dt) {
  if (!started) return;
  auto reload = [&](float& left, bool& ready) {
    if (left < 0) return;
    left -= dt;
    if (left <= 0) {
      // Back to idle, so the flag is set once per reload. With 0.01 seconds left, a frame of 0.016
      // ends the countdown here.
      left = -1;
      ready = !noFill;
    }
  };
  reload(interstitialReload, interstitialReady);
  reload(rewardedReload, rewardedReady);
  if (bannerState == BannerState::Loading) {
    bannerWait -= dt;
    if (bannerWait <= 0) {
      // Set before the event goes out, so a listener can call ShowBanner straight away.
      bannerState = BannerState::Loaded;
      Record("banner_loaded", Kind::None, {});
      bannerLoaded.Dispatch();
    }
  }
  if (showing == Kind::None) return;
  elapsed += dt;
  // Something set the time scale while the card is up: that is the scale to come back to.
  if (world_->time().timeScale != 0) {
    savedTimeScale = world_->time().timeScale;
    world_->time().timeScale = 0;
  }
  if (auto* audio = world_->Facility<audio::AudioDevice>(); audio && !audio->paused()) {
    // Something resumed the audio during the advertisement, so it is to be left playing
    // afterwards.
    savedAudioPaused = false;
    audio->SetPaused(true);
  }
  Refresh();
}

void LocalAds::Refresh() {
  if (showing == Kind::None || !card) return;
  const bool rewarded = showing == Kind::Rewarded;
  const float length = rewarded ? timing_.rewardedSeconds : timing_.interstitialSeconds;
  // Rounded up, so the count reaches 0 only when the full length has passed: with a length of 5,
  // 0.2 seconds in still shows 5. Reaching 0 closes nothing by itself; the card waits for a
  // button.
  const int left = static_cast<int>(std::ceil(std::max(0.f, length - elapsed)));
  countdownText->text = left > 0 ? std::to_string(left) : "0";
  if (rewarded)
    hintText->text = CanClose() ? "Reward earned: close to collect" : "Watch to the end for the reward";
  else
    hintText->text = CanClose() ? "You may close it now" : "Closable in a moment";
  // The buttons follow CanClose and CanSkip, and are touched only when their state has to change.
  if (auto* o = closeButton.Get(); o && o->activeSelf() != CanClose()) o->SetActive(CanClose());
  if (auto* o = skipButton.Get(); o && o->activeSelf() != CanSkip()) o->SetActive(CanSkip());
}

// Needs an installed world. The empty texts are filled by Open and Refresh.
void LocalAds::BuildCard() {
  core::World& w = *world_;
  GameObject& root = MakeRect(w, "AdCanvas", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root.AddComponent<ui::Canvas>()->sortingOrder = CardSortingOrder;
  // The backdrop covers the whole screen and catches every touch meant for the game.
  GameObject& back = MakeRect(w, "AdBackdrop", &root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(back, Backdrop);
  GameObject& panel = MakeBox(w, "AdCard", back, {0, 0}, {620, 940});
  Fill(panel, CardColour);
  Label(w, MakeBox(w, "AdTitle", panel, {0, 370}, {600, 80}), "Text", "ADVERTISEMENT", 54, Ink, true);
  kindText = &Label(w, MakeBox(w, "AdKind", panel, {0, 280}, {600, 60}), "Text", "", 40, Ink);
  placementText = &Label(w, MakeBox(w, "AdPlacement", panel, {0, 220}, {600, 50}), "Text", "", 28, Muted);
  Label(w, MakeBox(w, "AdNote", panel, {0, 150}, {600, 40}), "Text", "A stand-in for a real advertisement", 24, Muted);
  countdownText = &Label(w, MakeBox(w, "AdCountdown", panel, {0, 10}, {600, 160}), "Text", "", 140, Ink, true);
  hintText = &Label(w, MakeBox(w, "AdHint", panel, {0, -130}, {600, 50}), "Text", "", 28, Ink);

  // Positions are centres within the panel: Close covers -405 to -295 vertically and Skip -280 to
  // -200, so the two never overlap.
  GameObject& close = MakeBox(w, "AdCloseButton", panel, {0, -350}, {340, 110});
  Fill(close, CloseColour);
  close.AddComponent<ui::Button>()->onClick.AddListener([this] { Close(); });
  Label(w, close, "Text", "Close", 44, White, true);
  GameObject& skip = MakeBox(w, "AdSkipButton", panel, {0, -240}, {340, 80});
  Fill(skip, SkipColour);
  skip.AddComponent<ui::Button>()->onClick.AddListener([this] { Skip(); });
  Label(w, skip, "Text", "Skip (no reward)", 30, White);
  close.SetActive(false);
  skip.SetActive(false);

  card = &root;
  closeButton = &close;
  skipButton = &skip;
}

// The strip's anchors span the full width of the bottom edge, and its pivot on that edge with a
// height of 50 makes it rise from there.
void LocalAds::BuildBanner() {
  core::World& w = *world_;
  GameObject& root = MakeRect(w, "AdBannerCanvas", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root.AddComponent<ui::Canvas>()->sortingOrder = BannerSortingOrder;
  // Only the strip itself catches touches; the rest of the canvas has nothing to hit.
  GameObject& strip = MakeRect(w, "AdBanner", &root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50});
  Fill(strip, BannerColour);
  Label(w, strip, "Text", "Advertisement banner", 26, Ink, true);
  // Left hidden so that ShowBanner sees a change and records the first showing.
  root.SetActive(false);
  banner = &root;
}

}  // namespace platform::sdk
