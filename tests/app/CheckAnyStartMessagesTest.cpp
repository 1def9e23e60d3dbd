// What the start of the main scene may bring up: the featured offer once the game is going,
// on the run's first start from the starter pack's state on, and never after the reload that
// follows a lost state.
#include <gtest/gtest.h>

#include <vector>

#include "app/CheckAnyStartMessagesToShowCommand.h"
#include "data/RemoteConfigOptions.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/routines/RoutineRunner.h"
#include "shared/CoroutineExecutor.h"
#include "shared/GlobalConfigHelper.h"
#include "support/ContextOwner.h"
#include "support/SaveFacadeScene.h"

namespace {

class StartOptions : public data::RemoteConfigOptions {
 public:
  using RemoteConfigOptions::starterPackShowingStateNum;
  using RemoteConfigOptions::upgradeTutorialShowingStateNum;
};

struct StartScene : test_support::SaveFacadeScene {
  platform::routines::RoutineRunner routines;
  shared::GlobalConfigHelper globalConfig;
  platform::ioc::CommandBinder commands{in};
  std::vector<shared::ShowingOrderPopupCase> offers;

  StartScene(int stateNum, const char* previousScene) {
    routines.Install(world);
    campaign.stateNum = stateNum;
    globalConfig.PreviousSceneName = previousScene;
    in.BindValue(&globalConfig);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<shared::IContextObject>(world.CreateGameObject("Context").AddComponent<test_support::ContextOwner>());
    auto* options = world.CreateGameObject("Options").AddComponent<StartOptions>();
    options->starterPackShowingStateNum = 2;
    options->upgradeTutorialShowingStateNum = 99;
    options->OnBinding(in);
    in.Bind<shared::CoroutineExecutor>();
    in.BindSignal<shared::ShowUpgradeTutorialWhenPossibleSignal>();
    in.BindSignal<shared::TryShowOfferPopupSignal>();
    in.Get<shared::TryShowOfferPopupSignal>()->AddListener(
        [this](shared::ShowingOrderPopupCase c) { offers.push_back(c); });
    commands.Bind<shared::CheckAnyStartMessagesToShowSignal, app::CheckAnyStartMessagesToShowCommand>(
        platform::ioc::CommandKind::Pooled);
    in.Get<shared::CheckAnyStartMessagesToShowSignal>()->Dispatch();
  }
  ~StartScene() { routines.Uninstall(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.1f);
  }
};

TEST(CheckAnyStartMessages, TheOfferWaitsForTheGameAndComesOnlyOnTheRunsFirstStartFromItsState) {
  const struct {
    int state;
    const char* previous;
    bool offered;
  } cases[] = {
      {2, "", true},              // the loading scene names itself only later
      {2, "LoadingScene", true},  // the first start of the run
      {5, "LoadingScene", true},
      {1, "LoadingScene", false},  // before the starter pack's state
      {2, "MainScene", false},     // the reload after a lost state
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " after \"" + c.previous + "\"");
    StartScene s(c.state, c.previous);
    s.Frames(10);
    EXPECT_TRUE(s.offers.empty()) << "not before the game is going";
    s.in.Get<data::IGameModel>()->SetIsGameGoing(true);
    s.Frames(3);
    EXPECT_EQ(s.offers.size(), c.offered ? 1u : 0u);
    if (c.offered) {
      EXPECT_EQ(s.offers[0], shared::ShowingOrderPopupCase::OnGameEntered);
    }
  }
}

}  // namespace
