// The pilot plays the first two states: the experience in the save is exactly what the kills
// not made by the camp were worth, counted from the enemies' own deaths, and the level the
// player reached is the one the table gives for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "campaign/BaseEnemyView.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/Injector.h"
#include "progression/StatsHelper.h"
#include "support/WholeGameTest.h"

namespace {

class ExperienceScenario : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("experience_scenario"); }
};

TEST_F(ExperienceScenario, TheSaveHoldsTheExperienceOfEveryKillNotMadeByTheCamp) {
  app::GameOptions options = options_;
  options.autoplay = true;
  options.seed = 1;
  app::GameApplication game(options, &autopilot::Autopilot::Create);
  ASSERT_TRUE(game.Boot());

  float earned = 0;
  int kills = 0, campKills = 0;
  std::set<campaign::BaseEnemyView*> watched;
  platform::ioc::Connections listen;
  campaign::StatesManager* states = nullptr;
  for (int frame = 0; frame < 60 * 600 && !(states && states->CurrentEnemyStateNum() >= 2); ++frame) {
    game.Frame(kDt);
    app::MainContext* context = game.mainContext();
    if (!context) continue;
    context->injector().Optional(states);
    // Every enemy, pooled or placed, heard from its first frame: its death names the killer.
    game.world().ForEachObject([&](platform::core::GameObject& o) {
      auto* enemy = o.GetComponent<campaign::BaseEnemyView>();
      if (!enemy || !watched.insert(enemy).second) return;
      listen.Listen(&enemy->OnDeadSignal, [&, enemy](shared::DamageSourceType source) {
        ++kills;
        if (source == shared::DamageSourceType::Camp)
          ++campKills;
        else
          earned += enemy->XpPoints();
      });
    });
  }
  ASSERT_NE(states, nullptr);
  ASSERT_GE(states->CurrentEnemyStateNum(), 2) << game.SummaryJson();
  ASSERT_GT(kills, 0);

  auto& in = game.mainContext()->injector();
  const data::SaveInfo* save = in.Get<data::DataManager>()->SaveInfo();
  ASSERT_NE(save, nullptr);
  EXPECT_FLOAT_EQ(save->PlayerXp, earned) << kills << " kills, " << campKills << " by the camp";
  const auto& levels = in.Get<data::PlayerOptions>()->PlayerLevelInfos;
  ASSERT_FALSE(levels.empty());
  const int level = in.Get<progression::StatsHelper>()->GetCurrentPlayerXpLevel();
  EXPECT_EQ(level, progression::StatsHelper::XpLevel(levels, earned));
  if (earned > static_cast<float>(levels[0].NextLevelXp)) {
    EXPECT_GT(level + 1, 1) << "the shown level rose";
  }
  const auto summary = nlohmann::json::parse(game.SummaryJson());
  ASSERT_GE(summary["states"].size(), 2u);
  EXPECT_EQ(summary["states"][1]["playerLevel"], level + 1) << "the summary shows the level at the capture";
  EXPECT_EQ(summary["states"][1]["weapon"], save->SelectedWeaponId.value_or(""));
  EXPECT_EQ(summary["errors"], 0);
}

}  // namespace
