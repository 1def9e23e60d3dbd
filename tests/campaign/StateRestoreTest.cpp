// An enemy-held state restores itself from its own saved entry (found by its id): untouched,
// partly done (finished waves hidden) or won (the won look at once, no enemy, tower points shown).
#include <gtest/gtest.h>

#include <climits>

#include "StateTestScene.h"

using campaign_test::StateScene;
using platform::core::GameObject;

namespace {

// The state under test has two waves, the first wave and the barrack. A saved count of 1 therefore
// hides only the first, while 2 hides both and makes the state won.
struct RestoreCase {
  const char* name;
  std::vector<data::SavedStateInfo> saved;
  bool firstWaveShown, barrackShown, won;
};

class StateRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(StateRestore, ShowsTheSavedProgress) {
  const RestoreCase& c = GetParam();
  StateScene f;
  f.Build(c.saved);
  campaign::EnemiesStateView& state = *f.state;

  EXPECT_EQ(f.firstWave->activeSelf(), c.firstWaveShown);
  EXPECT_EQ(state.attackWaveObjects[1]->activeSelf(), c.barrackShown);
  for (GameObject* point : state.towerPoints) EXPECT_EQ(point->activeSelf(), c.won);
  EXPECT_EQ(state.winShowingObjects[0]->activeSelf(), c.won);
  // An object hidden by the win is scaled to zero, not deactivated, so its scale is what tells.
  EXPECT_EQ(state.winHidingObjects[0]->transform().localScale().x, c.won ? 0.f : 1.f);
  EXPECT_EQ(f.flag.playerCloth->activeSelf(), c.won);
  EXPECT_EQ(f.flag.enemyCloth->activeSelf(), !c.won);
  EXPECT_FALSE(f.flag.flag->IsCapturingAllowed()) << "a restored state's flag stays closed";
  // The flag's root stands at height 0 and the cloth 2 above it.
  EXPECT_NEAR(f.flag.cloth->transform().position().y, 2.f, 1e-4f) << "cloth at the top either way";
  // Open gates are lowered by gatesMovingOffsetY, so from 0 to -3.
  EXPECT_NEAR(f.gates->transform().position().y, c.won ? -3.f : 0.f, 1e-4f);
  EXPECT_EQ(f.attackers->activeSelf(), !c.won);
  EXPECT_EQ(f.guards->activeSelf(), !c.won);
  EXPECT_EQ(state.borderRenderer->gameObject().activeSelf(), !c.won);
  const char* floorMaterial = c.won ? "StateWinGround" : "StateEnemyGround";
  EXPECT_EQ(state.stateRenderer->material().name, floorMaterial);
  // The props' renderers swap material along with the floor, through the same replacement pair.
  EXPECT_EQ(
      f.props->transform().GetChild(0).gameObject().GetComponent<platform::render::MeshRenderer>()->material().name,
      floorMaterial);
  if (c.won) {
    // The win colour is set on top of the swapped material, whose own colour is a different green.
    EXPECT_EQ(state.stateRenderer->material().color, glm::vec4(0, 1, 0, 1)) << "won floor colour";
  }
  // Only an untouched state poses its first wave (nearest the attack position first).
  if (c.firstWaveShown) {
    // The fakes are created at distances 6, 2 and 4, so finding Fake2 first and Fake6 last shows
    // they were sorted.
    ASSERT_EQ(state.AttackingFakeEnemies().size(), 3u);
    EXPECT_EQ(state.AttackingFakeEnemies()[0]->gameObject().name, "Fake2");
    EXPECT_EQ(state.AttackingFakeEnemies()[2]->gameObject().name, "Fake6");
    EXPECT_EQ(state.DefenceEnemies().size(), 1u);
  } else {
    EXPECT_TRUE(state.AttackingFakeEnemies().empty());
  }
  EXPECT_EQ(f.states().CurrentEnemyState(),
            c.won ? static_cast<campaign::IEnemyState*>(f.nextState) : static_cast<campaign::IEnemyState*>(f.state));
}

// Counts outside the range act like its nearest end: -3 as 0 and INT_MAX as 2, the number of
// waves. In EntryNotAtItsOrder, reading the entry by position would pick "Gone" with 2 and show a
// won state.
INSTANTIATE_TEST_SUITE_P(Saves, StateRestore,
                         ::testing::Values(RestoreCase{"Fresh", {}, true, true, false},
                                           RestoreCase{"PartlyDone", {{"North", 1}}, false, true, false},
                                           RestoreCase{"Won", {{"North", 2}}, false, false, true},
                                           // The state's own entry counts, wherever it is listed.
                                           RestoreCase{
                                               "EntryNotAtItsOrder", {{"Gone", 2}, {"North", 1}}, false, true, false},
                                           RestoreCase{"NegativeCount", {{"North", -3}}, true, true, false},
                                           RestoreCase{"CountPastTheWaves", {{"North", INT_MAX}}, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The state registers before any save is loaded, so it can't restore at once; the first frame
// after the save is read does it. The distances repeat the defaults only to reach the third
// argument.
TEST(StateRestore, WaitsForTheSaveWhenItRegistersFirst) {
  StateScene f;
  f.Build({{"North", 2}}, {6, 2, 4}, /*registerFirst=*/true);
  EXPECT_FALSE(f.Mediator()->IsRestored());
  f.world.Frame(StateScene::kFrame);
  EXPECT_TRUE(f.Mediator()->IsRestored());
  EXPECT_TRUE(f.state->towerPoints[0]->activeSelf());
  EXPECT_FALSE(f.firstWave->activeSelf());
}

}  // namespace
