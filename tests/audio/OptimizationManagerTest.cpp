#include <gtest/gtest.h>

#include "audio/OptimizationManager.h"
#include "campaign/CampaignFixture.h"
#include "data/OptimizationOptions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "shared/CoroutineExecutor.h"
#include "support/ContextOwner.h"

namespace {

using platform::core::GameObject;

// Six states 20 m apart along +z, each with its props under a props container; three won.
class OptimizationManagerTest : public ::testing::Test, public campaign_test::CampaignFixture {
 protected:
  void SetUp() override {
    routines.Install(world);
    auto& owner = world.CreateGameObject("ContextRoot");
    in.BindValue<shared::IContextObject>(owner.AddComponent<test_support::ContextOwner>());
    in.BindValue(&routines);
    in.Bind<shared::CoroutineExecutor>();
    options.WinStatesEnablingDistance = 15;
    options.EnemyStatesEnablingDistance = 25;
    options.AlwaysEnableMaxStatesCount = 0;
    in.BindValue(&options);
    props = &world.CreateGameObject("Props");
    statesOptions->PropsContainer = props;
    for (int i = 0; i < 6; ++i) {
      world.CreateGameObject("Props" + std::to_string(i), &props->transform());
      GameObject& object = world.CreateGameObject("State" + std::to_string(i));
      object.transform().SetPosition({0, 0, 20.f * i});
      auto* view = object.AddComponent<campaign::EnemiesStateView>();
      view->id = "State_" + std::to_string(i);
      view->order = i;
      view->attackWaveObjects.push_back(&world.CreateGameObject(view->id + "_Wave", &object.transform()));
      view->SetStatePropsFrom(props);
      statesOptions->EnemyStates.push_back(&object);
      views.push_back(view);
    }
    player = &world.CreateGameObject("Player");
    common().SetPlayerObject(player);
    camera = &world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
  }
  data::CommonOptions& common() { return *in.Get<data::CommonOptions>(); }
  void StartWithWon(int won) {
    std::vector<data::SavedStateInfo> saved;
    for (int i = 0; i < won; ++i) saved.push_back({views[static_cast<size_t>(i)]->id, 1});
    Start(saved);
    platform::ioc::Injector scratch;
    common().OnBinding(scratch);  // finds the main camera, as binding the records does
    in.Bind<audio::OptimizationManager>();
    manager = in.Get<audio::OptimizationManager>();
  }
  // Which states are on, as a string of 0 and 1 in order, with their props' flags alike.
  std::string Enabled() {
    std::string s;
    for (size_t i = 0; i < views.size(); ++i) {
      const bool on = views[i]->gameObject().activeSelf();
      EXPECT_EQ(props->transform().GetChild(static_cast<int>(i)).gameObject().activeSelf(), on) << i;
      s += on ? '1' : '0';
    }
    return s;
  }

  platform::routines::RoutineRunner routines;
  data::OptimizationOptions options;
  GameObject* props = nullptr;
  GameObject* player = nullptr;
  GameObject* camera = nullptr;
  std::vector<campaign::EnemiesStateView*> views;
  audio::OptimizationManager* manager = nullptr;
};

TEST_F(OptimizationManagerTest, WithNoViewHitDistancesAreTakenFromThePlayerAndTheCampsStateStaysOn) {
  views[2]->changeCampPosition = false;  // the camp stands in state 1
  StartWithWon(3);
  player->transform().SetPosition({0, 0, 85});  // 5 m from state 4, 15 m from state 5
  manager->UpdateStates();
  // 0 and 2 won and far; 1 holds the camp; 3 is current; 4 and 5 ahead within 25 m.
  EXPECT_EQ(Enabled(), "010111");
  player->transform().SetPosition({0, 0, 30});  // between won states 1 and 2
  manager->UpdateStates();
  EXPECT_EQ(Enabled(), "011100");  // state 4 is 50 m ahead
}

TEST_F(OptimizationManagerTest, AWonStateFarBehindTheViewPointIsOffWhateverTheCountAllows) {
  options.AlwaysEnableMaxStatesCount = 1;
  platform::physics::PhysicsWorld physics;
  physics.Install(world);
  in.BindValue(&physics);
  GameObject& ground = world.CreateGameObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 100});
  ground.AddComponent<platform::physics::BoxCollider>()->SetSize({40, 1, 40});
  StartWithWon(3);
  player->transform().SetPosition({0, 0, 0});  // would keep state 0 on, were it the reference
  camera->transform().SetPosition({0, 20, 100});
  camera->transform().SetForward({0, -1, 0.0001f});  // looks straight down at state 5
  world.Frame(0.02f);
  manager->UpdateStates();
  // The camera's ground point is state 5: 2 and 4 are within one of the current state.
  EXPECT_EQ(Enabled(), "001111");
  physics.Uninstall();
}

TEST_F(OptimizationManagerTest, TheRoutineWaitsForPlayThenKeepsTheMapUpToDate) {
  views[0]->changeCampPosition = false;  // the camp stays at home
  StartWithWon(1);
  player->transform().SetPosition({0, 0, 100});
  manager->Init();
  Frames(0.1f);
  EXPECT_EQ(Enabled(), "111111");  // nothing switched before play starts
  gameModel().SetIsGameGoing(true);
  Frames(0.1f);
  EXPECT_EQ(Enabled(), "010011");
  gameModel().SetIsGameGoing(false);
  player->transform().SetPosition({0, 0, 0});
  Frames(0.1f);
  EXPECT_EQ(Enabled(), "110000");
}

}  // namespace
