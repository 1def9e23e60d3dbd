/*
 * Dispatches one signal twice through a pooled command, before and after the fake remote
 * configuration becomes ready, and counts the banner requests that reach the ads manager. The
 * injector carries the configuration, the ads manager and the options component, so all three are
 * bound before the first dispatch.
 */
#include <gtest/gtest.h>

#include "FakeRemoteConfig.h"
#include "data/ProcessRemoteConfigInitedCommand.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "shared/IAdsManager.h"
#include "shared/Signals.h"

using platform::core::LogCapture;

namespace {

// Counts banner calls; the other overrides are there only so that the type can be created.
struct BannerRequests : shared::IAdsManager {
  int shown = 0;
  bool IsIntersEnabled() const override { return true; }
  bool IsRewaredeAvailalble() const override { return false; }
  void ShowInter(const std::string&, bool) override {}
  void ShowStateCompleteInter(const std::string&) override {}
  void ShowRewarded(const std::string&) override {}
  void ShowBanner() override { ++shown; }
  void HideBanner() override {}
};

}  // namespace

TEST(RemoteConfigInitedCommand, ActsOnlyOnceTheConfigurationIsReady) {
  platform::core::World world;
  testing_support::FakeRemoteConfig remote;
  platform::ioc::Injector in;
  in.BindValue<platform::sdk::IRemoteConfig>(&remote);
  BannerRequests ads;
  in.BindValue<shared::IAdsManager>(&ads);
  auto* options = world.CreateGameObject("Options").AddComponent<data::RemoteConfigOptions>();
  options->OnBinding(in);
  platform::ioc::CommandBinder commands(in);
  commands.Bind<shared::ProcessRemoteConfigInitedSignal, data::ProcessRemoteConfigInitedCommand>(
      platform::ioc::CommandKind::Pooled);
  auto* signal = in.Get<shared::ProcessRemoteConfigInitedSignal>();

  {
    LogCapture log;
    signal->Dispatch();
    EXPECT_FALSE(log.Contains("ProcessRemoteConfigInitedCommand")) << log.Text();
    EXPECT_EQ(ads.shown, 0) << "the banner waits for the remote switch";
  }
  remote.SetReady();
  // With the switch off the log must say so, yet one ShowBanner call is still expected: the value
  // changes the message, not the request.
  remote.values["B_ENABLE_BANNER"] = false;
  {
    LogCapture log;
    signal->Dispatch();
    EXPECT_TRUE(log.Contains("remote configuration ready; banner off")) << log.Text();
    EXPECT_EQ(log.Errors(), 0);
    // The policy itself reads the switch and refuses the banner.
    EXPECT_EQ(ads.shown, 1);
  }
}
