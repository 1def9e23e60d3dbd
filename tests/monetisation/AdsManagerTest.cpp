// The advertisement policy on a real save and a pinned clock: the interstitial gates, what a
// shown advertisement records (and what one the SDK cannot show does not), the delayed
// interstitial on game time, rewarded videos and the banner. Remote values are the defaults
// (the remote configuration is ready and sends nothing): 120 s after an interstitial, 100 s
// after a rewarded video, gameplay interstitials from state order 1, the state-complete one
// from 0, banner allowed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/FakeRemoteConfig.h"
#include "data/RemoteConfigOptions.h"
#include "monetisation/AdsManager.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/sdk/IAds.h"
#include "shared/CoroutineExecutor.h"
#include "shared/GlobalConfigHelper.h"
#include "support/ContextOwner.h"
#include "support/RecordingAds.h"
#include "support/SaveFacadeScene.h"

namespace {

using monetisation::AdsManager;
using testing_support::RecordingAds;

struct AdsScene : test_support::SaveFacadeScene {
  testing_support::FakeRemoteConfig remote;
  RecordingAds sdk;
  shared::GlobalConfigHelper globalConfig;
  platform::routines::RoutineRunner routines;
  AdsManager* ads = nullptr;

  explicit AdsScene(int stateOrder = 1) {
    campaign.stateNum = stateOrder;
    remote.SetReady();
    routines.Install(world);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<shared::IContextObject>(world.CreateGameObject("Context").AddComponent<test_support::ContextOwner>());
    in.BindValue<platform::sdk::IRemoteConfig>(&remote);
    world.CreateGameObject("RemoteOptions").AddComponent<data::RemoteConfigOptions>()->OnBinding(in);
    in.BindValue<platform::sdk::IAds>(&sdk);
    in.BindValue(&globalConfig);
    in.Bind<shared::CoroutineExecutor>();
    in.Bind<AdsManager>();
    ads = in.Get<AdsManager>();
  }
  ~AdsScene() { routines.Uninstall(); }

  void Frames(float seconds, float dt = 0.1f) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) world.Frame(dt);
  }
  int InterShowEvents() const { return analytics.CountDesign("interstitial_show"); }
};

// Past advertisements as seconds before now (none: never), the last one named by the last
// call; the clock stands at 1000 s.
struct History {
  std::optional<double> interAgo;
  std::optional<double> rewardedAgo;
  bool lastRewarded = false;
  bool noAds = false;

  History& Inter(double ago) {
    interAgo = ago;
    lastRewarded = false;
    return *this;
  }
  History& Rewarded(double ago) {
    rewardedAgo = ago;
    lastRewarded = true;
    return *this;
  }
  History& NoAds() {
    noAds = true;
    return *this;
  }
};

void Apply(AdsScene& s, const History& h) {
  constexpr double now = 1000;
  s.At(now);
  if (h.interAgo) s.Save().LastInterDate = test_support::SaveFacadeScene::Date(now - *h.interAgo);
  if (h.rewardedAgo) s.Save().LastRewardedDate = test_support::SaveFacadeScene::Date(now - *h.rewardedAgo);
  s.Save().IsLastAdRewarded = h.lastRewarded;
  s.Save().NoAdsPurchased = h.noAds;
}

TEST(AdsManager, GameplayInterstitialGates) {
  struct Case {
    const char* what;
    History history;
    int stateOrder;
    bool shows;
  };
  for (const Case& c : {
           Case{"a fresh save is ready", History(), 1, true},
           Case{"the no-ads item refuses every interstitial", History().NoAds(), 1, false},
           Case{"120 s after an interstitial: still waiting", History().Inter(120), 1, false},
           Case{"just over 120 s after an interstitial", History().Inter(120.5), 1, true},
           Case{"100 s after a rewarded video: still waiting", History().Rewarded(100), 1, false},
           Case{"just over 100 s after a rewarded video", History().Rewarded(100.5), 1, true},
           Case{"after a video the shorter delay counts though an interstitial came shortly before",
                History().Inter(110).Rewarded(101), 1, true},
           Case{"after an interstitial a video long ago does not shorten the wait", History().Rewarded(500).Inter(110),
                1, false},
           Case{"a state below the start state", History(), 0, false},
           Case{"a clock set back before the last interstitial", History().Inter(-60), 1, false},
           Case{"a clock set back before the last video", History().Rewarded(-30), 1, false},
       }) {
    SCOPED_TRACE(c.what);
    AdsScene s(c.stateOrder);
    Apply(s, c.history);
    s.ads->ShowInter("attack_start", false);
    EXPECT_EQ(s.sdk.shown, c.shows ? std::vector<std::string>{"inter attack_start"} : std::vector<std::string>{});
    EXPECT_EQ(s.InterShowEvents(), c.shows ? 1 : 0);
  }
}

TEST(AdsManager, StateCompleteInterstitialHasItsOwnStartState) {
  struct Case {
    const char* what;
    History history;
    int stateOrder;
    bool shows;
  };
  for (const Case& c : {
           Case{"state order 0 is allowed", History(), 0, true},
           Case{"the cooldown still holds", History().Inter(30), 3, false},
           Case{"the no-ads item refuses it", History().NoAds(), 3, false},
       }) {
    SCOPED_TRACE(c.what);
    AdsScene s(c.stateOrder);
    Apply(s, c.history);
    s.ads->ShowStateCompleteInter("interstitial_state_complete");
    EXPECT_EQ(s.sdk.shown,
              c.shows ? std::vector<std::string>{"inter interstitial_state_complete"} : std::vector<std::string>{});
  }
}

TEST(AdsManager, AClockSetBackWaitsUntilItPassesTheStoredDatePlusTheDelay) {
  AdsScene s;
  s.Save().LastInterDate = test_support::SaveFacadeScene::Date(500);
  s.At(100);  // set back 400 s before the last interstitial
  EXPECT_FALSE(s.ads->IsIntersCooldownReady());
  s.At(500 + 119);
  EXPECT_FALSE(s.ads->IsIntersCooldownReady());
  s.At(500 + 121);
  EXPECT_TRUE(s.ads->IsIntersCooldownReady());
}

TEST(AdsManager, AShownInterstitialIsRecordedAndSaved) {
  AdsScene s;
  Apply(s, History().Rewarded(200));
  s.ads->ShowInter("attack_start", false);
  const data::DateTime shownAt = test_support::SaveFacadeScene::Date(1000);
  EXPECT_EQ(s.Save().LastInterDate, shownAt);
  EXPECT_FALSE(s.Save().IsLastAdRewarded);
  const data::SaveInfo file = s.SavedFile();
  EXPECT_EQ(file.LastInterDate, shownAt);
  EXPECT_FALSE(file.IsLastAdRewarded);
  // The event goes before the SDK is asked, as the advertisement takes the screen.
  EXPECT_EQ(s.analytics.DesignTexts(), std::vector<std::string>{"interstitial_show"});

  // The second request of the same frame meets the new cooldown.
  s.ads->ShowInter("wave_started_inter", false);
  EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"inter attack_start"});
  EXPECT_EQ(s.InterShowEvents(), 1);
}

TEST(AdsManager, NothingReadyRecordsNothing) {
  AdsScene s;
  s.sdk.interReady = false;
  s.sdk.rewardedReady = false;
  const data::SaveInfo before = s.Save();
  s.ads->ShowInter("attack_start", false);
  s.ads->ShowStateCompleteInter("interstitial_state_complete");
  s.ads->ShowRewarded("revive_base");
  s.ads->ShowInter("wave_started_inter", true);
  s.Frames(2);
  EXPECT_TRUE(s.sdk.shown.empty());
  EXPECT_EQ(s.Save(), before);
  EXPECT_EQ(s.InterShowEvents(), 0);
  EXPECT_FALSE(s.ads->IsRewaredeAvailalble());
  // The next request may try again at once.
  s.sdk.interReady = true;
  s.ads->ShowInter("attack_start", false);
  EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"inter attack_start"});
}

TEST(AdsManager, ADelayedInterstitialShowsAfterItsWaitWithoutCheckingAgain) {
  AdsScene s;
  s.At(1000);
  s.ads->ShowInter("wave_started_inter", true);
  EXPECT_TRUE(s.sdk.shown.empty());
  // An immediate one within the wait shows first and starts the cooldown...
  s.Frames(0.5f);
  s.ads->ShowInter("attack_start", false);
  EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"inter attack_start"});
  s.Frames(0.9f);
  EXPECT_EQ(s.sdk.shown.size(), 1u) << "1.4 s: still waiting";
  // ...which the delayed one, already past its gates, does not heed.
  s.Frames(0.1f);
  EXPECT_EQ(s.sdk.shown, (std::vector<std::string>{"inter attack_start", "inter wave_started_inter"}));
  EXPECT_EQ(s.InterShowEvents(), 2);
}

TEST(AdsManager, ADelayedInterstitialWaitsInGameTime) {
  AdsScene s;
  s.ads->ShowInter("wave_started_inter", true);
  s.world.time().timeScale = 0;
  s.Frames(3);
  EXPECT_TRUE(s.sdk.shown.empty()) << "a paused game holds it";
  s.world.time().timeScale = 1;
  s.Frames(1.5f);
  EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"inter wave_started_inter"});
}

TEST(AdsManager, ARewardedVideoIsRecordedAndSetsTheShorterWait) {
  AdsScene s;
  Apply(s, History().Inter(110));
  s.ads->ShowRewarded("rewarded_coins_button_ad");
  EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"rewarded rewarded_coins_button_ad"});
  EXPECT_TRUE(s.Save().IsLastAdRewarded);
  EXPECT_EQ(s.Save().LastRewardedDate, test_support::SaveFacadeScene::Date(1000));
  EXPECT_TRUE(s.SavedFile().IsLastAdRewarded);
  EXPECT_EQ(s.InterShowEvents(), 0);
  // A video is no interstitial: the no-ads item leaves it available.
  s.Save().NoAdsPurchased = true;
  s.ads->ShowRewarded("revive_base");
  EXPECT_EQ(s.sdk.shown.back(), "rewarded revive_base");

  s.Save().NoAdsPurchased = false;
  s.At(1000 + 100.5);
  EXPECT_TRUE(s.ads->IsIntersCooldownReady()) << "100 s after the video, though 120 s have not passed since the "
                                                 "interstitial";
}

TEST(AdsManager, TheBannerLoadsOnceThenShows) {
  AdsScene s;
  s.ads->ShowBanner();
  EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"load banner"});
  EXPECT_FALSE(s.globalConfig.IsBannerLoaded);
  s.sdk.bannerLoaded.Dispatch();
  EXPECT_TRUE(s.globalConfig.IsBannerLoaded);
  EXPECT_EQ(s.sdk.shown, (std::vector<std::string>{"load banner", "show banner"}));
  // Loaded for the run: the next show needs no load.
  s.ads->HideBanner();
  s.ads->ShowBanner();
  EXPECT_EQ(s.sdk.shown, (std::vector<std::string>{"load banner", "show banner", "hide banner", "show banner"}));
}

TEST(AdsManager, TheNoAdsItemAndTheRemoteSwitchRefuseTheBanner) {
  {
    AdsScene s;
    s.Save().NoAdsPurchased = true;
    s.ads->ShowBanner();
    EXPECT_TRUE(s.sdk.shown.empty());
  }
  {
    AdsScene s;
    s.remote.values["B_ENABLE_BANNER"] = false;
    s.ads->ShowBanner();
    EXPECT_TRUE(s.sdk.shown.empty());
  }
  {
    // Bought while the banner loaded: it is not shown, and not taken as loaded.
    AdsScene s;
    s.ads->ShowBanner();
    s.Save().NoAdsPurchased = true;
    s.sdk.bannerLoaded.Dispatch();
    EXPECT_EQ(s.sdk.shown, std::vector<std::string>{"load banner"});
    EXPECT_FALSE(s.globalConfig.IsBannerLoaded);
  }
}

}  // namespace
