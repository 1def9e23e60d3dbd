/*
 * Drives every accessor in a table of remote keys through the states a DVR can be in: source not
 * ready, ready without the key, ready with a value, and no source at all. The same table serves
 * the fixture tests, so a new accessor needs one new row to be covered by them. The last test
 * builds its own fakes and injectors instead, to show that a DVR is tied to the source of its own
 * context.
 */
#include "data/DVR.h"

#include <gtest/gtest.h>

#include <functional>

#include "FakeRemoteConfig.h"
#include "platform/ioc/Injector.h"

using data::DVR;
using nlohmann::json;
using testing_support::FakeRemoteConfig;

namespace {
class DVRTest : public ::testing::Test {
 protected:
  FakeRemoteConfig remote;
  // Holds the address of remote, so it is declared after it and destroyed before it.
  DVR dvr{&remote};
};

// read turns the result into JSON, so that bools, numbers and strings are compared in one loop.
// JSON true is not equal to 1, but 60 equals 60.0; the fractional remote values 1.5 and 2.5 show
// that a float key is not read as an int.
struct KeyCase {
  const char* key;  // as the remote configuration names it
  std::function<json(const DVR&)> read;
  json keyDefault;
  // Must differ from keyDefault, or the final loop would also pass for an accessor that ignores
  // the remote value.
  json remote;
};

// Names written out here, not taken from DVR::Key, so that a mistyped key is caught.
std::vector<KeyCase> AllKeys() {
  // Two quote characters, not a string of length zero.
  const std::string empty = "\"\"";
  return {
      {"B_INTERSTITIAL_BETWEEN_WAVES", [](const DVR& d) { return d.INTERSTITIAL_BETWEEN_WAVES(); }, true, false},
      {"B_INTERSTITIAL_COMPLETE", [](const DVR& d) { return d.INTERSTITIAL_COMPLETE(); }, true, false},
      {"B_INTERSTITIAL_BASE_DEATH", [](const DVR& d) { return d.INTERSTITIAL_BASE_DEATH(); }, true, false},
      {"B_INTERSTITIAL_HERO_DEATH", [](const DVR& d) { return d.INTERSTITIAL_HERO_DEATH(); }, true, false},
      {"I_INTERSTITIAL_STATE_START", [](const DVR& d) { return d.INTERSTITIAL_STATE_START(); }, 1, 4},
      {"I_INTERSTITIAL_AFTER_RV", [](const DVR& d) { return d.INTERSTITIAL_AFTER_RV(); }, 100, 5},
      {"I_INTERSTITIAL_TIMER", [](const DVR& d) { return d.INTERSTITIAL_TIMER(); }, 120, 6},
      {"I_STARTERPACK_SHOWING_STATE", [](const DVR& d) { return d.STARTERPACK_SHOWING_STATE(); }, 2, 7},
      {"F_COINS_BUTTON_SHOWING_DELAY", [](const DVR& d) { return d.COINS_BUTTON_SHOWING_DELAY(); }, 60.0, 1.5},
      {"F_COINS_BUTTON_SHOWING_TIME", [](const DVR& d) { return d.COINS_BUTTON_SHOWING_TIME(); }, 60.0, 2.5},
      {"B_ENABLE_BANNER", [](const DVR& d) { return d.ENABLE_BANNER(); }, true, false},
      {"B_COINS_RV_INFLATION", [](const DVR& d) { return d.COINS_RV_INFLATION(); }, true, false},
      {"I_COMPLETE_INTERSTITIAL_STATE_START", [](const DVR& d) { return d.COMPLETE_INTERSTITIAL_STATE_START(); }, 0, 8},
      {"B_INTERSTITIAL_BATTLE_START", [](const DVR& d) { return d.INTERSTITIAL_BATTLE_START(); }, true, false},
      {"S_STORE_OFFERS", [](const DVR& d) { return d.STORE_OFFERS(); }, empty, "[1]"},
      {"S_INNER_OFFERS", [](const DVR& d) { return d.INNER_OFFERS(); }, empty, "[2]"},
      {"S_COINS_BUTTON_STATE_INFOS", [](const DVR& d) { return d.COINS_BUTTON_STATE_INFOS(); }, empty, "[3]"},
      {"B_ENABLE_SHOP", [](const DVR& d) { return d.ENABLE_SHOP(); }, true, false},
      {"I_SHOP_SHOWING_STATE", [](const DVR& d) { return d.SHOP_SHOWING_STATE(); }, 2, 9},
      {"B_SHOW_OFFER_ON_LAST_WAVE", [](const DVR& d) { return d.SHOW_OFFER_ON_LAST_WAVE(); }, true, false},
      {"B_SHOW_OFFER_ON_STATE_WIN", [](const DVR& d) { return d.SHOW_OFFER_ON_STATE_WIN(); }, true, false},
      {"I_PLAYER_SPEED_MULTIPLIER", [](const DVR& d) { return d.PLAYER_SPEED_MULTIPLIER(); }, 1, 3},
      {"S_LEVELS_CONFIG_NEW", [](const DVR& d) { return d.LEVELS_CONFIG_NEW(); }, empty, "[4]"},
  };
}
}  // namespace

TEST_F(DVRTest, EachKeyHasItsNameTypeAndDefault) {
  const auto keys = AllKeys();
  for (const KeyCase& k : keys) EXPECT_EQ(k.read(dvr), k.keyDefault) << k.key << " before readiness";
  remote.SetReady();
  for (const KeyCase& k : keys) EXPECT_EQ(k.read(dvr), k.keyDefault) << k.key << " ready, absent";
  // All values are set before the first read. The int values differ from one another, as do the
  // strings, so an accessor reading another one's key of the same type shows up.
  for (const KeyCase& k : keys) remote.values[k.key] = k.remote;
  for (const KeyCase& k : keys) EXPECT_EQ(k.read(dvr), k.remote) << k.key << " remote";
}

TEST_F(DVRTest, WithoutASourceEveryAccessorGivesItsDefault) {
  remote.SetReady();
  // Gives the fixture's source a value other than the default: if none found that source by some
  // shared route, its timer would read 5 instead of 120.
  remote.values["I_INTERSTITIAL_TIMER"] = 5;
  EXPECT_TRUE(dvr.IsReady());
  const DVR none;
  EXPECT_FALSE(none.IsReady());
  for (const KeyCase& k : AllKeys()) EXPECT_EQ(k.read(none), k.keyDefault) << k.key;
}

// Each context's accessor reads the remote configuration bound in that context, so a second
// game in the same process never reads the first one's values.
TEST(DVR, EachContextReadsItsOwnRemoteConfiguration) {
  FakeRemoteConfig firstRemote, secondRemote;
  firstRemote.SetReady();
  secondRemote.SetReady();
  firstRemote.values["I_INTERSTITIAL_TIMER"] = 5;
  secondRemote.values["I_INTERSTITIAL_TIMER"] = 7;
  platform::ioc::Injector first, second;
  // Bound under the interface, because the pointer's own type is the fake's.
  first.BindValue<platform::sdk::IRemoteConfig>(&firstRemote);
  second.BindValue<platform::sdk::IRemoteConfig>(&secondRemote);
  first.Bind<DVR>();
  second.Bind<DVR>();
  EXPECT_EQ(first.Get<DVR>()->INTERSTITIAL_TIMER(), 5);
  EXPECT_EQ(second.Get<DVR>()->INTERSTITIAL_TIMER(), 7);
  // Read again after the second context was used: a value or source shared between contexts could
  // turn this 5 into 7.
  EXPECT_EQ(first.Get<DVR>()->INTERSTITIAL_TIMER(), 5);
}
