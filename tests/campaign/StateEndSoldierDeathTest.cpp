// A soldier death asks for the lose popup (preloaded at once) only once his death delay has
// run out, and once per death. The real soldier and his mediator, with a views manager that
// records what it is asked.
#include <gtest/gtest.h>

#include "player/soldier/PlayerCharacterTestScene.h"

namespace campaign {
namespace {

TEST(StateEndSoldierDeath, LosePopupComesAfterTheDeathDelayOnce) {
  player::testing::PlayerCharacterTestScene s;
  player::PlayerCharacterView& soldier = s.SpawnSoldier();
  const auto losePopups = [&] { return s.popups.Shown(shared::SceneViewType::StateLosePopup); };

  s.Dispatch<shared::OnPlayerAttackedSignal>(500.f, static_cast<IEnemy*>(nullptr));
  ASSERT_TRUE(soldier.IsDead());
  EXPECT_EQ(s.popups.Preloaded(shared::SceneViewType::StateLosePopup), 1);
  const int delaySteps = static_cast<int>(s.tuning.deathDelay / player::testing::kStep + 0.5f);
  s.Frames(delaySteps - 2);
  EXPECT_EQ(losePopups(), 0) << "the popup waits for the death delay";
  s.Frames(4);
  EXPECT_EQ(losePopups(), 1);
  // Hits on a dead soldier open nothing more.
  s.Dispatch<shared::OnPlayerAttackedSignal>(500.f, static_cast<IEnemy*>(nullptr));
  s.Frames(delaySteps + 4);
  EXPECT_EQ(losePopups(), 1);
}

}  // namespace
}  // namespace campaign
