#include "data/DVR.h"

#include <gtest/gtest.h>

#include <functional>

#include "FakeRemoteConfig.h"

using data::DVR;
using nlohmann::json;
using testing_support::FakeRemoteConfig;

namespace {
class DVRTest : public ::testing::Test {
 protected:
  void SetUp() override { DVR::SetSource(&remote); }
  void TearDown() override { DVR::ClearSource(&remote); }
  FakeRemoteConfig remote;
};

struct KeyCase {
  const char* key;  // as the remote configuration names it
  std::function<json()> read;
  json keyDefault;
  json remote;
};

// Names written out here, not taken from DVR::Key, so that a mistyped key is caught.
std::vector<KeyCase> AllKeys() {
  const std::string empty = "\"\"";
  return {
      {"B_INTERSTITIAL_BETWEEN_WAVES", [] { return DVR::INTERSTITIAL_BETWEEN_WAVES(); }, true, false},
      {"B_INTERSTITIAL_COMPLETE", [] { return DVR::INTERSTITIAL_COMPLETE(); }, true, false},
      {"B_INTERSTITIAL_BASE_DEATH", [] { return DVR::INTERSTITIAL_BASE_DEATH(); }, true, false},
      {"B_INTERSTITIAL_HERO_DEATH", [] { return DVR::INTERSTITIAL_HERO_DEATH(); }, true, false},
      {"I_INTERSTITIAL_STATE_START", [] { return DVR::INTERSTITIAL_STATE_START(); }, 1, 4},
      {"I_INTERSTITIAL_AFTER_RV", [] { return DVR::INTERSTITIAL_AFTER_RV(); }, 100, 5},
      {"I_INTERSTITIAL_TIMER", [] { return DVR::INTERSTITIAL_TIMER(); }, 120, 6},
      {"I_STARTERPACK_SHOWING_STATE", [] { return DVR::STARTERPACK_SHOWING_STATE(); }, 2, 7},
      {"F_COINS_BUTTON_SHOWING_DELAY", [] { return DVR::COINS_BUTTON_SHOWING_DELAY(); }, 60.0, 1.5},
      {"F_COINS_BUTTON_SHOWING_TIME", [] { return DVR::COINS_BUTTON_SHOWING_TIME(); }, 60.0, 2.5},
      {"B_ENABLE_BANNER", [] { return DVR::ENABLE_BANNER(); }, true, false},
      {"B_COINS_RV_INFLATION", [] { return DVR::COINS_RV_INFLATION(); }, true, false},
      {"I_COMPLETE_INTERSTITIAL_STATE_START", [] { return DVR::COMPLETE_INTERSTITIAL_STATE_START(); }, 0, 8},
      {"B_INTERSTITIAL_BATTLE_START", [] { return DVR::INTERSTITIAL_BATTLE_START(); }, true, false},
      {"S_STORE_OFFERS", [] { return DVR::STORE_OFFERS(); }, empty, "[1]"},
      {"S_INNER_OFFERS", [] { return DVR::INNER_OFFERS(); }, empty, "[2]"},
      {"S_COINS_BUTTON_STATE_INFOS", [] { return DVR::COINS_BUTTON_STATE_INFOS(); }, empty, "[3]"},
      {"B_ENABLE_SHOP", [] { return DVR::ENABLE_SHOP(); }, true, false},
      {"I_SHOP_SHOWING_STATE", [] { return DVR::SHOP_SHOWING_STATE(); }, 2, 9},
      {"B_SHOW_OFFER_ON_LAST_WAVE", [] { return DVR::SHOW_OFFER_ON_LAST_WAVE(); }, true, false},
      {"B_SHOW_OFFER_ON_STATE_WIN", [] { return DVR::SHOW_OFFER_ON_STATE_WIN(); }, true, false},
      {"I_PLAYER_SPEED_MULTIPLIER", [] { return DVR::PLAYER_SPEED_MULTIPLIER(); }, 1, 3},
      {"S_LEVELS_CONFIG_NEW", [] { return DVR::LEVELS_CONFIG_NEW(); }, empty, "[4]"},
  };
}
}  // namespace

TEST_F(DVRTest, EachKeyHasItsNameTypeAndDefault) {
  const auto keys = AllKeys();
  for (const KeyCase& k : keys) EXPECT_EQ(k.read(), k.keyDefault) << k.key << " before readiness";
  remote.SetReady();
  for (const KeyCase& k : keys) EXPECT_EQ(k.read(), k.keyDefault) << k.key << " ready, absent";
  for (const KeyCase& k : keys) remote.values[k.key] = k.remote;
  for (const KeyCase& k : keys) EXPECT_EQ(k.read(), k.remote) << k.key << " remote";
}

TEST_F(DVRTest, WithoutASourceEveryAccessorGivesItsDefault) {
  remote.SetReady();
  remote.values["I_INTERSTITIAL_TIMER"] = 5;
  EXPECT_TRUE(DVR::IsReady());
  // Clearing with another configuration leaves the current one in place.
  FakeRemoteConfig other;
  DVR::ClearSource(&other);
  EXPECT_EQ(DVR::INTERSTITIAL_TIMER(), 5);
  DVR::ClearSource(&remote);
  EXPECT_EQ(DVR::Source(), nullptr);
  EXPECT_FALSE(DVR::IsReady());
  for (const KeyCase& k : AllKeys()) EXPECT_EQ(k.read(), k.keyDefault) << k.key;
}
