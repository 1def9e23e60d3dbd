// The shipped main scene in a running game: it boots headless without an error, every
// enemy-held state and barrack gets its mediator with its designer references filled, the
// camp sits on its route and each stop lands inside its state, and the enemy road crosses
// every state on its way to the camp.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootedMainScene.h"
#include "campaign/EnemiesStateMediator.h"
#include "campaign/EnemiesStateView.h"
#include "campaign/EnemyBarrackMediator.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/StatesManager.h"
#include "data/CommonOptions.h"
#include "data/EnemyOptions.h"
#include "data/StatesOptions.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "player/towers/TowerPointView.h"

namespace content_tests {
namespace {

using campaign::EnemiesStateView;

// One booted game serves the whole suite, so the frames a test runs and whatever it changes carry
// over to the tests after it. A test added here should only read the scene, or the camp and road
// checks below may no longer see the camp at home on a fresh save.
class MainSceneBoot : public ::testing::Test {
 protected:
  // Runs once before the first test. The result of the boot is not checked here but in SetUp,
  // where a fatal failure keeps the body of each test from running on a game that did not start.
  static void SetUpTestSuite() {
    game = new BootedMainScene("content_main_scene");
    game->Frames(60);
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(game->booted()); }

  // Lists the views in the order of the options' EnemyStates. An empty entry, or an object without
  // the view, stays in the list as null, so positions still match the state numbers and the first
  // test can report the gap.
  static std::vector<EnemiesStateView*> States() {
    std::vector<EnemiesStateView*> views;
    for (auto* o : game->Get<data::StatesOptions>()->EnemyStates)
      views.push_back(o ? o->GetComponent<EnemiesStateView>() : nullptr);
    return views;
  }
  static BootedMainScene* game;
};
BootedMainScene* MainSceneBoot::game = nullptr;

TEST_F(MainSceneBoot, BootsWithoutErrorsAndMediatesEveryStateAndBarrack) {
  EXPECT_EQ(game->log().Errors(), 0) << game->log().Text();
  auto& mediation = game->context().mediationBinder();
  auto* states = game->Get<campaign::StatesManager>();
  ASSERT_NE(states, nullptr);
  const auto views = States();
  ASSERT_GE(views.size(), 12u);
  EXPECT_EQ(states->States().size(), views.size());
  EXPECT_EQ(states->CurrentEnemyStateNum(), 0) << "a fresh save starts at the first state";
  for (EnemiesStateView* view : views) {
    ASSERT_NE(view, nullptr);
    SCOPED_TRACE(view->id);
    // The cast gives null both when there is no mediator and when it is of another kind, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<campaign::EnemiesStateMediator*>(mediation.MediatorFor(*view)), nullptr);
    // Every reference the state's code follows.
    EXPECT_NE(view->stateRenderer, nullptr);
    EXPECT_NE(view->stateTransform, nullptr);
    EXPECT_NE(view->borderRenderer, nullptr);
    EXPECT_NE(view->flag, nullptr);
    EXPECT_NE(view->winVirtualCamera, nullptr);
    EXPECT_NE(view->attackGates, nullptr);
    EXPECT_NE(view->attackPosition, nullptr);
    EXPECT_NE(view->attackingEnemiesContainer, nullptr);
    ASSERT_NE(view->firstWaveContainer, nullptr);
    // Slot 0 holds the posed first wave and the later slots hold barracks, so three is the first
    // wave plus at least two barracks. The check is fatal because the lines below index the list.
    ASSERT_GE(view->attackWaveObjects.size(), 3u);
    EXPECT_EQ(view->attackWaveObjects[0], view->firstWaveContainer);
    EXPECT_GT(view->firstWaveContainer->transform().childCount(), 0);
    for (size_t w = 1; w < view->attackWaveObjects.size(); ++w) {
      auto* barrack =
          view->attackWaveObjects[w] ? view->attackWaveObjects[w]->GetComponent<campaign::EnemyBarrackView>() : nullptr;
      ASSERT_NE(barrack, nullptr) << "wave " << w;
      EXPECT_NE(barrack->spawnPoint, nullptr);
      EXPECT_NE(dynamic_cast<campaign::EnemyBarrackMediator*>(mediation.MediatorFor(*barrack)), nullptr);
      // Its own flag: a state far from the view may be switched off as a whole.
      EXPECT_TRUE(barrack->gameObject().activeSelf()) << "no wave is done on a fresh save";
    }
    ASSERT_GE(view->towerPoints.size(), 2u);
    for (auto* point : view->towerPoints) {
      ASSERT_NE(point, nullptr);
      // Hidden until the attack, so mediated only once shown.
      EXPECT_NE(point->GetComponent<player::TowerPointView>(), nullptr);
      EXPECT_FALSE(point->activeSelf());
      // The view is converted to its IState base so that both sides compare as pointers of the
      // same type.
      EXPECT_EQ(states->GetObjectParentState(point->transform()), static_cast<campaign::IState*>(view));
    }
  }
  // The check at the top covers the boot and its first 60 frames; these 120 more catch errors that
  // appear only as the game keeps running.
  game->Frames(120);
  EXPECT_EQ(game->log().Errors(), 0) << game->log().Text();
}

// The camp travels on its route; the percent a state keeps is where the camp stands after
// that state is won, which must be on the floor of the last state that moved it.
TEST_F(MainSceneBoot, EveryCampStopLiesInsideTheStateThatMovedTheCamp) {
  auto* common = game->Get<data::CommonOptions>();
  ASSERT_NE(common, nullptr);
  ASSERT_NE(common->CampFollower, nullptr);
  auto* follower = common->CampFollower->GetComponent<platform::spline::SplineFollower>();
  ASSERT_NE(follower, nullptr);
  ASSERT_NE(follower->path(), nullptr);
  EXPECT_FALSE(follower->follow) << "the camp moves only in the win sequence";
  ASSERT_NE(common->CampBody, nullptr);
  // The camp must be active together with all its parents, while the truck and the destroyed camp
  // need only their own flag off.
  EXPECT_TRUE(common->CampBody->activeInHierarchy());
  ASSERT_NE(common->TruckBody, nullptr);
  ASSERT_NE(common->DestroyedCampBody, nullptr);
  EXPECT_FALSE(common->TruckBody->activeSelf());
  EXPECT_FALSE(common->DestroyedCampBody->activeSelf());
  EXPECT_TRUE(common->TruckBody->transform().IsChildOf(common->CampFollower->transform()));
  EXPECT_TRUE(common->DestroyedCampBody->transform().IsChildOf(common->CampFollower->transform()));
  const glm::vec3 home = common->CampFollower->transform().position();
  EXPECT_LT(glm::length(follower->path()->EvaluatePosition(0) - home), 0.01f) << "the route starts at the camp";

  // The last state seen so far that moves the camp. If states 0 and 1 move it and state 2 does
  // not, the stop of state 2 is still measured from state 1.
  EnemiesStateView* mover = nullptr;
  for (EnemiesStateView* view : States()) {
    if (view->changeCampPosition) mover = view;
    SCOPED_TRACE(view->id);
    const glm::vec3 stop = follower->path()->EvaluatePosition(view->campSplinePosition);
    ASSERT_NE(mover, nullptr) << "the first state moves the camp out of home";
    // An offset along the world axes from the state's floor. The limits below accept a box 10 wide
    // in x and 24 long in z around it, and height is ignored.
    const glm::vec3 local = stop - mover->stateRenderer->transform().position();
    EXPECT_LT(std::abs(local.x), 5.f) << "on the road";
    EXPECT_LT(std::abs(local.z), 12.f) << "in " << mover->id;
  }
}

TEST_F(MainSceneBoot, TheEnemyRoadCrossesEveryStateTowardsTheCamp) {
  auto* enemyOptions = game->Get<data::EnemyOptions>();
  ASSERT_NE(enemyOptions, nullptr);
  ASSERT_NE(enemyOptions->EnemyPath, nullptr);
  auto* road = enemyOptions->EnemyPath->GetComponent<platform::spline::SplinePath>();
  ASSERT_NE(road, nullptr);
  // The road's percent ends at 1, so 2 lets the first state pass whatever its place. After that
  // each gate must have a strictly smaller percent: 0.9, 0.7, 0.4 passes, while 0.9, 0.9 fails.
  double previous = 2;
  for (EnemiesStateView* view : States()) {
    SCOPED_TRACE(view->id);
    const glm::vec3 gate = view->attackPosition->transform().position();
    const auto onRoad = road->Project(gate);
    EXPECT_LT(glm::length(onRoad.position - gate), 1.f) << "the first wave joins the road at its gates";
    EXPECT_LT(onRoad.percent, previous) << "later states lie further up the road";
    previous = onRoad.percent;
    // Starts at 1 because the first wave was measured at its gates above. Barracks get a wider
    // limit, 14 against 1, since they stand beside the road and not on it.
    for (size_t w = 1; w < view->attackWaveObjects.size(); ++w) {
      const glm::vec3 b = view->attackWaveObjects[w]->transform().position();
      EXPECT_LT(glm::length(road->Project(b).position - b), 14.f) << "a barrack beside the road";
    }
  }
  const glm::vec3 camp = game->Get<data::CommonOptions>()->CampFollower->transform().position();
  EXPECT_LT(glm::length(road->EvaluatePosition(1) - camp), 8.f) << "the road ends at the camp";
}

}  // namespace
}  // namespace content_tests
