#include "platform/sdk/LocalAds.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::core::GameObject;
using platform::core::LogCapture;
using platform::core::World;
using platform::sdk::LocalAds;
using platform::sdk::LocalSdk;
using platform::storage::Storage;

namespace {
constexpr float Step = 0.1f;

class LocalAdsTest : public ::testing::Test {
 protected:
  LocalAdsTest() {
    input.Install(world);
    // The size gives the banner its expected width of 720 and places the touch points used in the
    // tests.
    input.SetScreenSize(720, 1280);
    events.Install(world);
    audio.Install(world);
  }

  void Start(bool noAds = false) {
    LocalSdk::Settings settings;
    // With no delay, the single frame at the end of Start is enough to have ads ready when a test
    // begins.
    settings.initDelaySeconds = 0;
    settings.noAds = noAds;
    settings.sessionId = "test";
    sdk = std::make_unique<LocalSdk>(storage, settings);
    sdk->Install(world);
    ads = &sdk->ads();
    // These listeners are attached before any ad is shown, so the two lists hold the full history
    // of a test.
    ads->OnRewardedPaid().AddListener(
        [this](const std::string& placement, int reward) { paid.emplace_back(placement, reward); });
    ads->OnRewardedFailed().AddListener([this](const std::string& placement) { failed.push_back(placement); });
    Frame();
  }

  void Frame() { world.Frame(Step); }
  // Real time passes in frames of Step; game time does not pass while a card is up.
  void Wait(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 5.8 / 0.1 must give 58 frames even if the
    // float quotient falls just under 58.
    for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) Frame();
  }

  // Taps the middle of the named object as a finger (or the autopilot) would; false when no
  // such object is on screen.
  bool Tap(const char* name) {
    GameObject* o = world.Find(name);
    // A failed tap steps no frame, so checking for a missing button does not shift the timing of
    // what follows.
    if (!o) return false;
    const glm::vec2 at = o->GetComponent<platform::ui::RectTransform>()->screenRect().center();
    // Press and release each get a frame of their own, so the UI sees both states. A successful
    // tap therefore costs 0.2 s of real time.
    touches.Press(at);
    Frame();
    touches.Release();
    Frame();
    return true;
  }

  // The events of the analytics file, in order.
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    // A file not written yet reads as empty text and gives no events. A malformed line makes the
    // parser throw, which fails the test.
    std::istringstream in(storage.ReadText("analytics.jsonl").value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Returns only the parameters of the matching events, in the order they were written.
  std::vector<nlohmann::json> LinesOf(const std::string& event) {
    std::vector<nlohmann::json> out;
    for (auto& l : Lines())
      if (l["event"] == event) out.push_back(l["params"]);
    return out;
  }

  // Declaration order matters: the folder must exist before the storage built on it, and the SDK,
  // declared after the world and storage, is destroyed before them.
  testing_support::TempFolder temp;
  Storage storage{temp.Path()};
  World world;
  platform::input::Input input;
  platform::ui::EventSystem events;
  platform::input::ScriptedTouchSource touches{input};
  platform::audio::AudioDevice audio{true};
  std::unique_ptr<LocalSdk> sdk;
  // Points into `sdk` and owns nothing; it is null until a test has created the SDK.
  LocalAds* ads = nullptr;
  std::vector<std::pair<std::string, int>> paid;
  std::vector<std::string> failed;
};
}  // namespace

TEST_F(LocalAdsTest, RewardedVideoSkippedEarlyPaysNothingAndTellsTheCaller) {
  Start();
  ASSERT_TRUE(ads->IsRewardedReady());
  ads->ShowRewarded("revive_base");
  ASSERT_TRUE(ads->IsShowing());
  Wait(1.5f);
  EXPECT_EQ(world.Find("AdSkipButton"), nullptr) << "no skipping in the first seconds";
  EXPECT_FALSE(Tap("AdCloseButton"));
  // 2.1 s have now passed in total, so the skip button has to appear between 1.5 and 2.1 s.
  Wait(0.6f);
  ASSERT_TRUE(Tap("AdSkipButton"));
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(failed, std::vector<std::string>{"revive_base"});
  // Tapping where the card was, and waiting on, pays nothing later.
  Wait(10);
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(failed.size(), 1u);
  // The analytics must agree with the callbacks: one closing, marked as not paid.
  const auto closed = LinesOf("ad_closed");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0], (nlohmann::json{{"kind", "rewarded"}, {"placement", "revive_base"}, {"paid", false}}));
}

TEST_F(LocalAdsTest, RewardedVideoWatchedToTheEndPaysOnceOnClose) {
  Start();
  ads->ShowRewarded("additional_rewarded_name");
  Wait(5.8f);
  EXPECT_FALSE(Tap("AdCloseButton")) << "the close button waits for the end";
  // Brings the total to 6.1 s; the button was still missing at 5.8 s.
  Wait(0.3f);
  EXPECT_EQ(world.Find("AdSkipButton"), nullptr) << "nothing to skip once watched";
  EXPECT_TRUE(paid.empty()) << "paid on closing, not at the end of the countdown";
  ASSERT_TRUE(Tap("AdCloseButton"));
  EXPECT_FALSE(ads->IsShowing());
  // The card is already gone, so neither call may pay a second time or report a failure.
  ads->Close();
  ads->Skip();
  Wait(2);
  EXPECT_EQ(paid, (std::vector<std::pair<std::string, int>>{{"additional_rewarded_name", LocalAds::RewardAmount}}));
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(LinesOf("ad_shown").size(), 1u);
  ASSERT_EQ(LinesOf("ad_closed").size(), 1u);
  EXPECT_EQ(LinesOf("ad_closed")[0]["paid"], true);
}

TEST_F(LocalAdsTest, InterstitialClosesOnlyAfterItsAllowedTimeAndCoversTheGame) {
  Start();
  // A game button in the middle of the screen, which the card must keep from being pressed.
  auto& hud = world.CreateGameObject("Hud");
  hud.AddComponent<platform::ui::RectTransform>();
  // The card has to sort above a canvas at 100, and the button below is as large as the screen, so
  // a gap in the cover would let a touch through.
  hud.AddComponent<platform::ui::Canvas>()->sortingOrder = 100;
  auto& under = world.CreateGameObject("GameButton", &hud.transform());
  auto* rect = under.AddComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta({720, 1280});
  under.AddComponent<platform::ui::Image>();
  int gameClicks = 0;
  under.AddComponent<platform::ui::Button>()->onClick.AddListener([&] { ++gameClicks; });

  ads->ShowInterstitial("attack_start");
  ASSERT_TRUE(ads->IsShowing());
  EXPECT_FALSE(ads->IsInterstitialReady());
  Wait(2.8f);
  EXPECT_FALSE(Tap("AdCloseButton"));
  ads->Close();
  EXPECT_TRUE(ads->IsShowing()) << "closing is not allowed yet";
  // The middle and two opposite corners: the backdrop must reach the edges, not just surround the
  // card.
  for (glm::vec2 at : {glm::vec2{360, 640}, glm::vec2{10, 10}, glm::vec2{710, 1270}}) {
    const std::string top = events.RaycastAll(at).front().gameObject->name;
    EXPECT_TRUE(top == "AdCard" || top == "AdBackdrop") << top;
  }
  // 3.1 s in total, against 2.8 s when closing was still refused.
  Wait(0.3f);
  ASSERT_TRUE(Tap("AdCloseButton"));
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(gameClicks, 0);
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(failed.empty());
  // The next one loads in a moment.
  EXPECT_FALSE(ads->IsInterstitialReady());
  Wait(1.1f);
  EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(LocalAdsTest, TheGameStandsStillUnderACardAndGetsItsOwnTimeScaleBack) {
  Start();
  world.time().timeScale = 0.5f;
  ads->ShowInterstitial("wave_started_inter");
  const float gameTime = world.time().time;
  // Long enough for Close to be accepted afterwards; before its allowed time the call is ignored.
  Wait(3.5f);
  EXPECT_EQ(world.time().timeScale, 0.f);
  EXPECT_EQ(world.time().time, gameTime);
  EXPECT_TRUE(audio.paused());
  ads->Close();
  EXPECT_EQ(world.time().timeScale, 0.5f) << "the scale it had, not 1";
  EXPECT_FALSE(audio.paused());

  // A pause popup paused the game before the video; the video leaves it paused. A scale set
  // while the card is up (a popup closing in real time) is the one it comes back to.
  Wait(1.1f);
  world.time().timeScale = 0;
  audio.SetPaused(true);
  ads->ShowRewarded("rewarded_coins_button_ad");
  Frame();
  // The card must not let this value through while it is up, but has to remember it in place of
  // the 0 it found when it opened.
  world.time().timeScale = 1;
  Wait(6);
  EXPECT_EQ(world.time().timeScale, 0.f);
  ads->Close();
  EXPECT_EQ(world.time().timeScale, 1.f);
  // Audio was paused before the video, so closing must not resume it, unlike in the first half.
  EXPECT_TRUE(audio.paused());
}

TEST_F(LocalAdsTest, ASecondAdWhileOneIsOnScreenIsRefused) {
  Start();
  ads->ShowInterstitial("attack_start");
  LogCapture log;
  ads->ShowRewarded("revive_base");
  ads->ShowInterstitial("no_thanks_inter");
  EXPECT_TRUE(log.Contains("refused"));
  // The refused interstitial adds nothing here, since this callback concerns rewarded videos only.
  // The caller of the refused video does hear, so it is not left waiting.
  EXPECT_EQ(failed, std::vector<std::string>{"revive_base"});
  EXPECT_EQ(ads->ShowingPlacement(), "attack_start");
  EXPECT_TRUE(ads->IsRewardedReady()) << "the refused video is still there";
}

TEST_F(LocalAdsTest, WithoutFillNothingIsReadyOrPaidAndNoBannerLoads) {
  Start(true);
  int bannersLoaded = 0;
  ads->OnBannerLoaded().AddListener([&] { ++bannersLoaded; });
  ads->LoadBanner();
  ads->PreloadRewarded("init_rewarded");
  ads->PreloadInterstitial("init_inter");
  // Thirty seconds are far beyond the load times seen in the other tests, so nothing is merely
  // late.
  Wait(30);
  EXPECT_TRUE(sdk->IsInitialized());
  EXPECT_FALSE(ads->IsInterstitialReady());
  EXPECT_FALSE(ads->IsRewardedReady());
  ads->ShowInterstitial("attack_start");
  EXPECT_FALSE(ads->IsShowing());
  ads->ShowRewarded("revive_base");
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(failed, std::vector<std::string>{"revive_base"}) << "a caller waiting for its video hears at once";
  ads->ShowBanner();
  Wait(10);
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(bannersLoaded, 0);
  EXPECT_FALSE(ads->IsBannerShown());
  // No card opened, so the game must not have been frozen.
  EXPECT_EQ(world.time().timeScale, 1.f);
  EXPECT_EQ(LinesOf("ad_failed").size(), 3u);
  EXPECT_TRUE(LinesOf("ad_shown").empty());
}

TEST_F(LocalAdsTest, NothingIsReadyBeforeTheSdkStarts) {
  LocalSdk::Settings settings;
  // Start is not used here because it sets the delay to 0 and steps a frame. Ads must be missing
  // at 0.5 s and ready at 1.1 s.
  settings.initDelaySeconds = 1;
  sdk = std::make_unique<LocalSdk>(storage, settings);
  sdk->Install(world);
  ads = &sdk->ads();
  Wait(0.5f);
  EXPECT_FALSE(ads->IsRewardedReady());
  EXPECT_FALSE(ads->IsInterstitialReady());
  ads->ShowInterstitial("attack_start");
  EXPECT_FALSE(ads->IsShowing());
  Wait(0.6f);
  EXPECT_TRUE(ads->IsRewardedReady());
  EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(LocalAdsTest, BannerLoadsShowsAStripAtTheBottomAndHides) {
  Start();
  int loaded = 0;
  ads->OnBannerLoaded().AddListener([&] { ++loaded; });
  ads->ShowBanner();
  EXPECT_FALSE(ads->IsBannerShown()) << "nothing to show before it loads";
  ads->LoadBanner();
  // The second request must not lead to a second loaded event; the count below stays at 1.
  ads->LoadBanner();
  Wait(0.2f);
  EXPECT_EQ(loaded, 0);
  Wait(0.5f);
  EXPECT_EQ(loaded, 1);
  ads->ShowBanner();
  Frame();
  ASSERT_TRUE(ads->IsBannerShown());
  const GameObject* strip = world.Find("AdBanner");
  ASSERT_NE(strip, nullptr);
  const platform::ui::Rect r = strip->GetComponent<platform::ui::RectTransform>()->screenRect();
  // The strip sits at the bottom, so y = 0 is the lower edge of the screen and y grows upwards.
  EXPECT_EQ(r.y, 0.f);
  EXPECT_EQ(r.width, 720.f);
  EXPECT_NEAR(r.height, 50.f, 0.01f);
  // Touches on the strip belong to it; the rest of the screen stays the game's.
  EXPECT_EQ(events.RaycastAll({360, 20}).front().gameObject->name, "AdBanner");
  EXPECT_TRUE(events.RaycastAll({360, 640}).empty());
  ads->HideBanner();
  EXPECT_FALSE(ads->IsBannerShown());
  // No frame is stepped after HideBanner, so the strip has to stop taking touches at once.
  EXPECT_TRUE(events.RaycastAll({360, 20}).empty());
}

TEST_F(LocalAdsTest, ACardOutlivesTheMainSceneUnderIt) {
  Start();
  platform::core::Scene& main = world.CreateScene("MainScene");
  // A card that belonged to the active scene would be unloaded with it, and the reward would be
  // lost.
  world.SetActiveScene(&main);
  ads->ShowRewarded("revive_base");
  // A lost state reloads the main scene while the video plays.
  world.UnloadScene(main);
  // The countdown has to go on after the unload: 6.1 s is just past the point where the close
  // button appears.
  Wait(6.1f);
  ASSERT_TRUE(Tap("AdCloseButton"));
  EXPECT_EQ(paid.size(), 1u);
}
