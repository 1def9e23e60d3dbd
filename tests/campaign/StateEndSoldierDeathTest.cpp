// A soldier death opens the lose popup once his death delay has run out; declining it early in
// the campaign only respawns him, later it loses the attempt. The real soldier and his
// mediator, with the stand-in popups bound in his context.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "campaign/StateEndPopupsStandIn.h"
#include "economy/CurrencyManager.h"
#include "player/soldier/PlayerCharacterTestScene.h"
#include "shared/ICurrencyService.h"

namespace campaign {
namespace {

TEST(StateEndSoldierDeath, LosePopupAfterTheDeathDelayRespawnsEarlyAndLosesLater) {
  struct Case {
    int currentEnemyStateNum;
    int playerDeathEnablingStateNum;
    bool loses;
  };
  for (const Case c : {Case{0, 1, false}, Case{2, 1, true}, Case{1, 1, true}}) {
    player::testing::PlayerCharacterTestScene s;
    s.progress.stateNum = c.currentEnemyStateNum;
    platform::ioc::Injector& in = s.context->injector();
    in.BindSignal<shared::OnCurrencyAmountUpdatedSignal>();
    in.BindSignal<shared::OnCurrencyAddedSignal>();
    in.BindSignal<shared::ShowFlyingCurrencyEffectSignal>();
    in.BindSignal<shared::ProcessStateLoseSignal>();
    in.Bind<economy::CurrencyManager>();
    in.BindAlias<shared::ICurrencyService, economy::CurrencyManager>();
    in.Bind<StateEndPopupsStandIn>();
    s.popups.target = in.Get<StateEndPopupsStandIn>();
    s.loader->ReadRecord(*s.remoteConfigOptions,
                         nlohmann::json{{"playerDeathEnablingStateNum", c.playerDeathEnablingStateNum}}, "test");
    int losses = 0, respawns = 0;
    in.Get<shared::ProcessStateLoseSignal>()->AddListener([&] { ++losses; });
    in.Get<shared::RespawnPlayerSignal>()->AddListener([&] { ++respawns; });
    player::PlayerCharacterView& soldier = s.SpawnSoldier();

    s.Dispatch<shared::OnPlayerAttackedSignal>(500.f, static_cast<IEnemy*>(nullptr));
    ASSERT_TRUE(soldier.IsDead());
    const int delaySteps = static_cast<int>(s.tuning.deathDelay / player::testing::kStep + 0.5f);
    s.Frames(delaySteps - 2);
    EXPECT_EQ(losses + respawns, 0) << "the popup waits for the death delay";
    s.Frames(4);
    const std::string row =
        std::to_string(c.currentEnemyStateNum) + " vs " + std::to_string(c.playerDeathEnablingStateNum);
    EXPECT_EQ(losses, c.loses ? 1 : 0) << row;
    EXPECT_EQ(respawns, c.loses ? 0 : 1) << row;
    EXPECT_EQ(soldier.IsDead(), c.loses) << row;
    // Hits on a dead soldier open nothing more.
    s.Dispatch<shared::OnPlayerAttackedSignal>(500.f, static_cast<IEnemy*>(nullptr));
    s.Frames(delaySteps + 4);
    if (c.loses) {
      EXPECT_EQ(losses, 1) << row;
    }
  }
}

}  // namespace
}  // namespace campaign
