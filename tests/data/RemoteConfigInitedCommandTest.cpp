#include <gtest/gtest.h>

#include "FakeRemoteConfig.h"
#include "data/ProcessRemoteConfigInitedCommand.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

using platform::core::LogCapture;

TEST(RemoteConfigInitedCommand, ActsOnlyOnceTheConfigurationIsReady) {
  platform::core::World world;
  testing_support::FakeRemoteConfig remote;
  platform::ioc::Injector in;
  in.BindValue<platform::sdk::IRemoteConfig>(&remote);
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
  }
  remote.SetReady();
  remote.values["B_ENABLE_BANNER"] = false;
  {
    LogCapture log;
    signal->Dispatch();
    EXPECT_TRUE(log.Contains("remote configuration ready; banner off")) << log.Text();
    EXPECT_EQ(log.Errors(), 0);
  }
}
