/*
 * Takes LocalSdk through one life: install, delayed start, listeners and uninstall. Installing
 * publishes the SDK together with its ads and analytics as facilities of the world, and frames
 * then run down the delay in unscaled time.
 */
#include "platform/sdk/LocalSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/sdk/IAds.h"
#include "platform/sdk/IAnalytics.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using platform::core::World;
using platform::sdk::LocalSdk;

TEST(LocalSdk, InitialisesAfterItsDelayInRealTimeAndCallsListenersOnce) {
  testing_support::TempFolder temp;
  platform::storage::Storage storage(temp.Path());
  World world;
  LocalSdk::Settings settings;
  settings.initDelaySeconds = 1;
  LocalSdk sdk(storage, settings);
  sdk.Install(world);
  EXPECT_EQ(world.Facility<platform::sdk::IMonetisationSdk>(), &sdk);
  EXPECT_EQ(world.Facility<platform::sdk::IAds>(), &sdk.ads());
  EXPECT_EQ(world.Facility<platform::sdk::IAnalytics>(), &sdk.analytics());

  std::vector<std::string> heard;
  const int removed = sdk.AddInitializedListener([&] { heard.push_back("removed"); });
  // Captured by reference, since the listener needs the id that AddInitializedListener returns
  // only afterwards.
  int self = 0;
  self = sdk.AddInitializedListener([&] {
    heard.push_back("self");
    sdk.RemoveInitializedListener(self);
  });
  sdk.AddInitializedListener([&] { heard.push_back("last"); });
  sdk.RemoveInitializedListener(removed);
  // The pause popup stops game time; the SDK still starts.
  world.time().timeScale = 0;
  // 0.8 s of the 1 s delay; the single frame after the checks brings it to 1.2 s.
  for (int i = 0; i < 2; ++i) world.Frame(0.4f);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_TRUE(heard.empty());
  world.Frame(0.4f);
  EXPECT_TRUE(sdk.IsInitialized());
  // Further frames would show a listener called twice.
  for (int i = 0; i < 5; ++i) world.Frame(0.4f);
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "last"}));
  // 0 instead of an id: once the SDK is initialised, a new listener is not registered.
  EXPECT_EQ(sdk.AddInitializedListener([&] { heard.push_back("late"); }), 0);

  sdk.Uninstall();
  EXPECT_EQ(world.Facility<platform::sdk::IAds>(), nullptr);
}
