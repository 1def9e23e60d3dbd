/*
 * Gives one enemy an order in a stepped scene and follows it to where the order leads: along the
 * road into the camp, beside the road at an offset, or to a guard's post. Waits are worked out
 * from the enemy's own FollowingSpeed and the scene's tuning times, so they follow those numbers
 * when they change. Positions and the animator's flag show the walk, while the scene's lists of
 * camp hits, deaths and payments show how it ended.
 */
#include <gtest/gtest.h>

#include "EnemyTestScene.h"
#include "platform/anim/Animator.h"
#include "platform/spline/SplineFollower.h"

namespace campaign::testing {
namespace {

bool IsMoving(BaseEnemyView& e) { return e.animator->GetBool("IsMoving"); }

TEST(EnemyMarch, AMarcherWalksTheRoadToTheCampDamagesItAndDiesUnpaid) {
  EnemyTestScene s;
  s.AddCamp(20);
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {3, 0, 4});
  e.StartAttackCamp({0, 0, 4}, 0, 0.3f, true);
  EXPECT_TRUE(e.IsAttacking());
  EXPECT_TRUE(e.IsAttackingCamp());
  EXPECT_TRUE(e.IsInvisible());
  ASSERT_EQ(s.gameModel->AttackingEnemies().size(), 1u);

  // The delay holds it in place, then it walks to the gate and joins the road there.
  s.Run(0.2f);
  EXPECT_NEAR(e.transform().position().x, 3, 1e-4f);
  // The gate is 3 units from where the enemy stands, so this is the walk in seconds; a speed of
  // 1.5 would give 2.
  const float toGate = 3.f / e.FollowingSpeed();
  s.Run(0.1f + toGate + s.tuning.lookAtTime + 0.1f);
  EXPECT_TRUE(IsMoving(e));
  ASSERT_TRUE(e.splineFollower->enabled());
  EXPECT_NEAR(e.transform().position().x, 0, 0.05f);
  EXPECT_FALSE(e.IsInvisible());  // initInvisibleTime is over
  const double p0 = e.SplinePosition();
  EXPECT_GT(p0, 0.09);
  s.Run(0.5f);
  EXPECT_GT(e.SplinePosition(), p0);  // nearer the camp
  EXPECT_NEAR(e.transform().forward().z, 1.f, 0.05f);

  // The cap of 1000 frames makes a marcher that never arrives fail the next check instead of
  // looping for good.
  for (int i = 0; i < 1000 && s.campHits.empty(); ++i) s.Frame();
  ASSERT_EQ(s.campHits.size(), 1u);
  EXPECT_FLOAT_EQ(s.campHits[0], e.damageAmount);
  EXPECT_NEAR(e.transform().position().z, 19, 0.6f);
  EXPECT_TRUE(e.IsDead());
  EXPECT_EQ(s.deaths.size(), 1u);
  EXPECT_TRUE(s.xpPaid.empty());
  EXPECT_TRUE(s.coins.empty());
  EXPECT_TRUE(s.gameModel->AttackingEnemies().empty());

  // The body lies on the camp's doorstep without hitting it again, then goes back to the pool.
  const auto& t = s.tuning;
  s.Run(t.deathPhysicsReactingTime + t.deathDelay + t.deathHidingTime + 0.2f);
  EXPECT_EQ(s.campHits.size(), 1u);
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountInactive(), 1);
}

TEST(EnemyMarch, ASideOffsetKeepsTheMarcherBesideTheRoad) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {-3, 0, 6});
  // The gate lies 1.5 to the road's left (the road runs along +z, its right is +x).
  e.StartAttackCamp({0, 0, 6}, 1.5f, 0, false);
  s.Run(3.f / e.FollowingSpeed() + s.tuning.lookAtTime + 1.f);
  ASSERT_TRUE(e.splineFollower->enabled());
  EXPECT_NEAR(e.transform().position().x, -1.5f, 0.05f);
  EXPECT_GT(e.transform().position().z, 6.5f);
}

TEST(EnemyMarch, AGuardWalksToItsPointFacesTheSoldierAndStands) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {0, 0, 0});
  e.StartProtectFlag({4, 0, 3});
  EXPECT_TRUE(e.IsAttacking());
  EXPECT_FALSE(e.IsAttackingCamp());
  EXPECT_TRUE(e.IsInvisible());
  s.Frames(2);
  EXPECT_TRUE(IsMoving(e));

  // From the origin to (4, 0, 3) is 5 units; the rest of the wait leaves time for turning.
  s.Run(5.f / e.FollowingSpeed() + 3 * s.tuning.lookAtTime + 0.2f);
  EXPECT_NEAR(glm::distance(e.transform().position(), glm::vec3(4, 0, 3)), 0.f, 1e-3f);
  const glm::vec3 toPlayer = glm::normalize(glm::vec3(0, 0, 30) - glm::vec3(4, 0, 3));
  EXPECT_NEAR(glm::dot(e.transform().forward(), toPlayer), 1.f, 1e-3f);
  EXPECT_FALSE(IsMoving(e));
  // Either may still be on here, but not both; a further initInvisibleTime then ends the
  // invisibility however long the walk took.
  EXPECT_FALSE(e.IsAttackSequenceActive() && e.IsInvisible());
  s.Run(e.initInvisibleTime);
  EXPECT_FALSE(e.IsInvisible());
  EXPECT_EQ(e.SplinePosition(), BaseEnemyView::NoSplinePosition);
}

}  // namespace
}  // namespace campaign::testing
