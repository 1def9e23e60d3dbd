/*
 * Checks how the option getters choose between a scene value, a remote value and a default that
 * belongs to the key. The fake remote configuration holds JSON by key and a ready flag, and
 * reaches the component through SetRemoteConfig or through binding. Before readiness the scene
 * values win; afterwards plain values come from the remote side or the key's default, while lists
 * fall back to the scene's. Plain values are looked up at each read but lists keep their first
 * parse, so the order of setting values and reading them matters.
 */
#include "data/RemoteConfigOptions.h"

#include <gtest/gtest.h>

#include <functional>

#include "FakeRemoteConfig.h"
#include "data/DVR.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"

using nlohmann::json;
using platform::core::LogCapture;
using testing_support::FakeRemoteConfig;

namespace {
// The scene's values, as a designer would set them.
class SceneRemoteConfigOptions : public data::RemoteConfigOptions {
 public:
  // The numbers differ from both the key defaults and the remote values in the table below, so a
  // getter that reads the wrong source fails. The flags are false because their key defaults are
  // true.
  SceneRemoteConfigOptions() {
    interGlobalDelayTime = 30;
    interAfterRewardedDelayTime = 40;
    interTimerStartState = 3;
    completeInterTimerStartState = 4;
    enableIntersOnPlayerDeath = false;
    enableIntersOnCampDestroyed = false;
    enableIntersOnStateWinNoThanks = false;
    enableIntersOnWaveStart = false;
    enableIntersOnAttackStart = false;
    coinsRvInflation = false;
    coinsButtonShowingDelay = 5.5f;
    coinsButtonShowingTime = 6.5f;
    playerSpeedMultiplier = 1.5f;
    enableBanner = false;
    starterPackShowingStateNum = 7;
    enableShop = false;
    showOfferBeforeLastWave = false;
    showOfferOnStateWin = false;
    shopShowingStateNum = 8;
    offers = {Offer("LocalPack")};
    innerOffers.push_back({"LocalInner", {}, {}, 1});
    // The upper bound of 20 is what the broken-list test reads back as CoinsMinMaxRange.Y.
    coinsButtonStateInfos.push_back({"State_0", {10, 20}, 1});
  }
  static data::OfferData Offer(const std::string& id) {
    data::OfferData offer;
    offer.Id = id;
    return offer;
  }
};

class RemoteConfigOptionsTest : public ::testing::Test {
 protected:
  // The fake starts out not ready, so a test sees the scene values until it calls SetReady.
  void SetUp() override {
    options = world.CreateGameObject("Options").AddComponent<SceneRemoteConfigOptions>();
    options->SetRemoteConfig(&remote);
  }
  platform::core::World world;
  FakeRemoteConfig remote;
  SceneRemoteConfigOptions* options = nullptr;
};

// Joins the ids in list order, each followed by a semicolon, so that one string comparison checks
// both count and order. An empty list gives an empty string.
std::string OfferIds(const std::vector<data::OfferData>& offers) {
  std::string ids;
  for (const auto& o : offers) ids += o.Id + ";";
  return ids;
}
}  // namespace

TEST_F(RemoteConfigOptionsTest, PlainValuesAreLocalUntilReadyThenRemoteOrTheKeyDefault) {
  // One row for each plain key. Readings are widened to double so that integers, floats and flags
  // share one table, with false as 0 and true as 1.
  struct Case {
    const char* key;
    // Called again in each pass, since the answer depends on the state of the remote configuration
    // at that moment.
    std::function<double()> read;
    double local;
    double keyDefault;  // ready, key absent
    json remote;
    double remoteRead;
  };
  // A local copy, because a lambda can't capture the fixture's member by its bare name.
  const data::RemoteConfigOptions* o = options;
  const std::vector<Case> cases = {
      {"I_INTERSTITIAL_TIMER", [o] { return o->InterGlobalDelayTime(); }, 30, 120, 45, 45},
      {"I_INTERSTITIAL_AFTER_RV", [o] { return o->InterAfterRewardedDelayTime(); }, 40, 100, 10, 10},
      {"I_INTERSTITIAL_STATE_START", [o] { return o->InterTimerStartState(); }, 3, 1, 5, 5},
      {"I_COMPLETE_INTERSTITIAL_STATE_START", [o] { return o->CompleteInterTimerStartState(); }, 4, 0, 6, 6},
      {"I_STARTERPACK_SHOWING_STATE", [o] { return o->StarterPackShowingStateNum(); }, 7, 2, 9, 9},
      {"I_SHOP_SHOWING_STATE", [o] { return o->ShopShowingStateNum(); }, 8, 2, 1, 1},
      {"F_COINS_BUTTON_SHOWING_DELAY", [o] { return o->CoinsButtonShowingDelay(); }, 5.5, 60, 12.25, 12.25},
      {"F_COINS_BUTTON_SHOWING_TIME", [o] { return o->CoinsButtonShowingTime(); }, 6.5, 60, 30, 30},
      {"B_INTERSTITIAL_BETWEEN_WAVES", [o] { return o->EnableIntersOnWaveStart(); }, 0, 1, false, 0},
      {"B_INTERSTITIAL_COMPLETE", [o] { return o->EnableIntersOnStateWinNoThanks(); }, 0, 1, false, 0},
      {"B_INTERSTITIAL_BASE_DEATH", [o] { return o->EnableIntersOnCampDestroyed(); }, 0, 1, false, 0},
      {"B_INTERSTITIAL_HERO_DEATH", [o] { return o->EnableIntersOnPlayerDeath(); }, 0, 1, false, 0},
      {"B_INTERSTITIAL_BATTLE_START", [o] { return o->EnableIntersOnAttackStart(); }, 0, 1, false, 0},
      {"B_ENABLE_BANNER", [o] { return o->EnableBanner(); }, 0, 1, false, 0},
      {"B_COINS_RV_INFLATION", [o] { return o->CoinsRvInflation(); }, 0, 1, false, 0},
      {"B_ENABLE_SHOP", [o] { return o->EnableShop(); }, 0, 1, false, 0},
      {"B_SHOW_OFFER_ON_LAST_WAVE", [o] { return o->ShowOfferOnLastWave(); }, 0, 1, false, 0},
      {"B_SHOW_OFFER_ON_STATE_WIN", [o] { return o->ShowOfferOnStateWin(); }, 0, 1, false, 0},
      // Only whole numbers can be sent: 2 doubles the speed.
      {"I_PLAYER_SPEED_MULTIPLIER", [o] { return o->PlayerSpeedMultiplier(); }, 1.5, 1, 2, 2},
  };
  // The remote values are already present in this pass, yet the getters must still give the
  // scene's: 30, not 45, for the first row.
  for (const Case& c : cases) {
    remote.values[c.key] = c.remote;
    EXPECT_DOUBLE_EQ(c.read(), c.local) << c.key << " before readiness";
  }
  // Set aside so that readiness is first tested with no key present, then put back for the last
  // pass. The first row thus goes from 30 to 120 to 45, which works only if a plain getter doesn't
  // keep an earlier answer.
  json values = remote.values;
  remote.values = json::object();
  remote.SetReady();
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.read(), c.keyDefault) << c.key << " ready, no remote value";
  remote.values = values;
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.read(), c.remoteRead) << c.key << " remote";
}

TEST_F(RemoteConfigOptionsTest, AWrongTypedOrFractionalRemoteValueGivesTheKeyDefault) {
  remote.SetReady();
  // None of these is converted: text is no number, 2.5 is no whole number and 0 is no boolean. The
  // getters give 120, 1 and true, the key defaults, and not the scene's 30, 1.5 and false.
  remote.values["I_INTERSTITIAL_TIMER"] = "ninety";
  remote.values["I_PLAYER_SPEED_MULTIPLIER"] = 2.5;
  remote.values["B_ENABLE_SHOP"] = 0;
  EXPECT_EQ(options->InterGlobalDelayTime(), 120);
  EXPECT_FLOAT_EQ(options->PlayerSpeedMultiplier(), 1.0f);
  EXPECT_TRUE(options->EnableShop());
}

TEST_F(RemoteConfigOptionsTest, ListsAreLocalUntilARemoteListIsThereAndKeepTheFirstParse) {
  EXPECT_EQ(OfferIds(options->StoreOffers()), "LocalPack;");
  // The stored string consists of two quote characters; it is not an empty string.
  remote.values["S_STORE_OFFERS"] = "\"\"";
  remote.SetReady();
  EXPECT_EQ(OfferIds(options->StoreOffers()), "LocalPack;") << "the empty marker means no remote list";

  // The marker is not cached: a list that arrives later is used.
  remote.values["S_STORE_OFFERS"] =
      R"([{"Id": "RemotePack", "ShowingSeconds": 3600, "BuyerItems": [{"Type": 1, "ItemInfo": "", "Amount": 500}]},
          {"Id": "NoAds", "PurchaseOnce": false}])";
  {
    LogCapture log;
    const auto& parsed = options->StoreOffers();
    EXPECT_EQ(log.Errors(), 0) << log.Text();
    ASSERT_EQ(OfferIds(parsed), "RemotePack;NoAds;");
    EXPECT_FLOAT_EQ(parsed[0].ShowingSeconds, 3600);
    ASSERT_EQ(parsed[0].BuyerItems.size(), 1u);
    // Enum members are sent as numbers, so Type 1 has to arrive as Currency_Soft.
    EXPECT_EQ(parsed[0].BuyerItems[0].Type, shared::ItemType::Currency_Soft);
    EXPECT_EQ(parsed[0].BuyerItems[0].ValueAmount(), 500);
    EXPECT_FALSE(parsed[1].PurchaseOnce);
    EXPECT_TRUE(parsed[1].WithSale) << "missing fields keep their defaults";
  }
  // A successful parse is final for this component: the changed remote text is not used.
  remote.values["S_STORE_OFFERS"] = R"([{"Id": "Changed"}])";
  EXPECT_EQ(OfferIds(options->StoreOffers()), "RemotePack;NoAds;");
}

TEST_F(RemoteConfigOptionsTest, ABrokenOrEmptyRemoteListGivesTheLocalList) {
  remote.SetReady();
  // Three kinds of unusable list: JSON cut before its brackets close, an object where a list is
  // expected, and a valid list without records. The first two are the 2 errors counted below; the
  // empty list falls back without an error.
  remote.values["S_INNER_OFFERS"] = R"([{"Id": "Cut")";
  remote.values["S_COINS_BUTTON_STATE_INFOS"] = R"({"StateId": "State_0"})";
  remote.values["S_STORE_OFFERS"] = "[]";
  LogCapture log;
  ASSERT_EQ(options->InnerOffers().size(), 1u);
  EXPECT_EQ(options->InnerOffers()[0].Id, "LocalInner");
  ASSERT_EQ(options->CoinsButtonStateInfos().size(), 1u);
  EXPECT_EQ(options->CoinsButtonStateInfos()[0].CoinsMinMaxRange.Y, 20);
  EXPECT_EQ(OfferIds(options->StoreOffers()), "LocalPack;");
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("S_INNER_OFFERS"));
  EXPECT_TRUE(log.Contains("S_COINS_BUTTON_STATE_INFOS"));
  // Parsed once: reading again logs nothing new.
  options->InnerOffers();
  EXPECT_EQ(log.Errors(), 2);
}

TEST_F(RemoteConfigOptionsTest, RemoteListsParseEachRecordKind) {
  // Both lists are set before their first read, because that first parse is the one that is kept.
  remote.SetReady();
  remote.values["S_INNER_OFFERS"] =
      R"([{"Id": "Coins", "BuyerItem": {"Type": 0, "CurrencyAmount": 100, "CurrencyPrice": 0},
           "NonBuyerItem": {"Type": 1, "CurrencyAmount": 5, "CurrencyPrice": 50}, "CooldownIfBoughtSeconds": 60}])";
  remote.values["S_COINS_BUTTON_STATE_INFOS"] =
      R"([{"StateId": "State_3", "CoinsMinMaxRange": {"X": 30, "Y": 60}, "StateIncrement": 5}])";
  const auto& inner = options->InnerOffers();
  ASSERT_EQ(inner.size(), 1u);
  // Type 1 is Hard here, while 1 in a store offer's item is Currency_Soft: the two enums number
  // their members differently, so the same number can't be carried from one record kind to the
  // other.
  EXPECT_EQ(inner[0].NonBuyerItem.Type, shared::CurrencyType::Hard);
  EXPECT_EQ(inner[0].NonBuyerItem.CurrencyPrice, 50);
  EXPECT_FLOAT_EQ(inner[0].CooldownIfBoughtSeconds, 60);
  const auto& coins = options->CoinsButtonStateInfos();
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].StateId, "State_3");
  EXPECT_EQ(coins[0].CoinsMinMaxRange.X, 30);
  EXPECT_EQ(coins[0].StateIncrement, 5);
}

TEST_F(RemoteConfigOptionsTest, BindingTakesTheContextsRemoteConfigurationWhenThereIsOne) {
  {
    platform::ioc::Injector in;
    in.BindValue<platform::sdk::IRemoteConfig>(&remote);
    auto* bound = world.CreateGameObject("Bound").AddComponent<SceneRemoteConfigOptions>();
    // Binding works both ways: the component takes the remote configuration from the injector,
    // which therefore has to be bound first, and makes itself available there under its base type.
    bound->OnBinding(in);
    EXPECT_EQ(in.Get<data::RemoteConfigOptions>(), bound);
    remote.SetReady();
    // 120 is the key default, which shows that the fake was taken; without it the answer would be
    // the scene's 30.
    EXPECT_EQ(bound->InterGlobalDelayTime(), 120);
  }
  // Without one every value stays local, and that is no error.
  LogCapture log;
  // A new injector with no remote configuration in it, so the fake that was made ready above has
  // no bearing on this component.
  platform::ioc::Injector in;
  auto* local = world.CreateGameObject("Local").AddComponent<SceneRemoteConfigOptions>();
  local->OnBinding(in);
  EXPECT_EQ(local->InterGlobalDelayTime(), 30);
  EXPECT_EQ(OfferIds(local->StoreOffers()), "LocalPack;");
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}
