/*
 * Checks the commands that start and win a level and the loading of state views from a scene
 * document. The command tests bind one command to its signal in a CampaignFixture, dispatch the
 * signal and read the result from the game model or the recorded analytics calls. The loading test
 * writes a scene into the fixture's content folder, loads it through the scene manager and reads
 * the views back through their getters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CampaignFixture.h"
#include "campaign/CampaignComponents.h"
#include "campaign/ProcessLevelStartCommand.h"
#include "campaign/ProcessLevelWinCommand.h"
#include "platform/core/Log.h"

using campaign_test::CampaignFixture;

TEST(ProcessLevelStartCommand, SetsPlayGoingThroughTheModelInterface) {
  CampaignFixture f;
  f.commands.Bind<shared::ProcessLevelStartSignal, campaign::ProcessLevelStartCommand>(
      platform::ioc::CommandKind::Once);
  // Makes sure that play is not already going, so the final check can only pass through the
  // command.
  ASSERT_FALSE(f.gameModel().IsGameGoing());
  f.signal<shared::ProcessLevelStartSignal>().Dispatch();
  EXPECT_TRUE(f.gameModel().IsGameGoing());
}

// Bound once, as the composition root binds it: only the first win of a load of the main scene
// is reported; later wins reach only the signal's listeners.
TEST(ProcessLevelWinCommand, ReportsOnlyTheFirstWinOfTheContext) {
  CampaignFixture f;
  // The states are added before Start, so that the fixture starts with them in place.
  f.AddEnemyState("A", 0, 1);
  f.AddEnemyState("B", 1, 1);
  f.commands.Bind<shared::ProcessStateWinSignal, campaign::ProcessLevelWinCommand>(platform::ioc::CommandKind::Once);
  f.Start();
  int heard = 0;
  f.signal<shared::ProcessStateWinSignal>().AddListener([&] { ++heard; });
  f.signal<shared::ProcessStateWinSignal>().Dispatch();
  f.signal<shared::ProcessStateWinSignal>().Dispatch();
  // The listener hears both wins while the analytics count below is one. This shows that the
  // second dispatch did arrive and that only the command had ended.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(f.analytics().CountDesign("level_win:"), 1);
  EXPECT_EQ(f.analytics().calls.front(), "level completed 0");
}

// State views come from content by class name, with their references to child objects.
TEST(CampaignComponents, StateViewsLoadFromContent) {
  CampaignFixture f;
  // The loader finds component types by the names in the document, so they must be registered
  // before the scene is loaded.
  campaign::RegisterCampaignComponents(f.registry);
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before LoadScene reads it. The refs point to ids of child objects that appear later in
  // the text than the component using them, so the load also covers references to objects not yet
  // read.
  std::ofstream(f.folder.path / "content/Scenes/Campaign.json") << R"({
    "name": "Campaign",
    "objects": [
      {"name": "North", "components": [{"type": "EnemiesStateView", "id": "North", "order": 2,
         "campSplinePosition": 0.25, "changeCampPosition": false, "resetProgressOnWin": true,
         "winRewardAmount": 1500, "attackWaveObjects": [{"ref": "w0"}, {"ref": "w1"}],
         "towerPoints": [{"ref": "p0"}]}],
       "children": [{"name": "Wave0", "id": "w0"}, {"name": "Wave1", "id": "w1"}, {"name": "Point", "id": "p0"}]},
      {"name": "HomeLand", "components": [{"type": "PlayerStateView", "id": "HomeLand", "order": -1,
         "towerPoints": [{"ref": "h0"}]}],
       "children": [{"name": "HomePoint", "id": "h0"}]}
    ]})";
  platform::core::LogCapture log;
  // Loaded additively, so what the fixture has already built stays in the world beside the new
  // objects.
  platform::core::Scene* scene = f.sceneManager.LoadScene("Campaign", platform::scenes::LoadSceneMode::Additive);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(log.Errors(), 0) << log.Text();

  auto* north = f.world.Find("North")->GetComponent<campaign::EnemiesStateView>();
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(north->Id(), "North");
  EXPECT_EQ(north->Order(), 2);
  EXPECT_DOUBLE_EQ(north->CampSplinePosition(), 0.25);
  EXPECT_FALSE(north->ChangeCampPosition());
  EXPECT_TRUE(north->ResetProgressOnWin());
  EXPECT_EQ(north->WinRewardAmount(), 1500);
  ASSERT_EQ(north->WaveObjects().size(), 2u);
  // Looking at the second entry checks that the order of the refs is kept as well as their number.
  EXPECT_EQ(north->WaveObjects()[1]->name, "Wave1");
  ASSERT_EQ(north->TowerPoints().size(), 1u);
  EXPECT_EQ(north->TowerPoints()[0]->name, "Point");

  auto* home = f.world.Find("HomeLand")->GetComponent<campaign::PlayerStateView>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->Order(), -1);
  ASSERT_EQ(home->TowerPoints().size(), 1u);
  EXPECT_EQ(home->TowerPoints()[0]->name, "HomePoint");
  // The document gives the home state tower points but no waves, so its wave list has to come back
  // empty.
  EXPECT_TRUE(home->AttackWaveObjects().empty());
}
