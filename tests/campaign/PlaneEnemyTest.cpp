/*
 * Tests the flying enemy at two levels: PlaneCircuit on its own, as positions over time, and then
 * a PlaneEnemyView flying in the test scene. PlaneScene adds the camp body the options refer to,
 * and Launch() takes a plane from the pool and starts its attack. The scene tests read the circuit
 * back from the plane and time their frames by its BombTime() and Duration(), so they hold for any
 * flying height it picks.
 */
#include <gtest/gtest.h>

#include "EnemyTestScene.h"
#include "campaign/PlaneCircuit.h"
#include "campaign/PlaneEnemyView.h"
#include "platform/physics/Rigidbody.h"

namespace campaign::testing {
namespace {

using shared::DamageSourceType;
using shared::EnemyType;

// With these numbers toA is about 2.84 s and run about 5.10 s. The plane waits 3 s, turns for 1 s,
// climbs to the gate and reaches the camp at about 11.94 s. The loop back to the gate takes two
// runs and the descent another toA, ending at about 24.98 s.
TEST(PlaneCircuit, PassesTheGateThenTheCampAtItsHeightAndComesBack) {
  const glm::vec3 takeOff(4, 0, 0), camp(2, 1, 30), gate(6, 0, 10);
  const float h = 5, v = 4, delay = 3;
  const PlaneCircuit c(takeOff, camp, gate, h, v, delay);
  const glm::vec3 a(6, h, 10), over(2, h, 30);
  const float toA = glm::distance(a, takeOff) / v, run = glm::distance(a, over) / v;

  EXPECT_NEAR(c.Duration(), delay + PlaneCircuit::TurnTime + 2 * toA + 3 * run, 1e-4f);
  EXPECT_NEAR(c.BombTime(), delay + PlaneCircuit::TurnTime + toA + run, 1e-4f);
  // The loop back is split into three legs of equal time, about 3.40 s each: camp to P1, P1 to P2,
  // P2 to the gate.
  const struct {
    float t;
    glm::vec3 at;
  } points[] = {{0, takeOff},
                {delay + 0.5f, takeOff},  // still turning on the ground
                {delay + 1 + toA, a},
                {c.BombTime(), over},
                {c.BombTime() + run * 2 / 3, c.P1()},
                {c.BombTime() + run * 4 / 3, c.P2()},
                {c.BombTime() + 2 * run, a},
                {c.Duration(), takeOff}};
  for (const auto& p : points) EXPECT_LT(glm::distance(c.PositionAt(p.t), p.at), 1e-3f) << "t = " << p.t;
  EXPECT_EQ(c.P1(), glm::vec3(1, h, 30));
  EXPECT_EQ(c.P2(), glm::vec3(3, h, 10));
  // Between the gate and the end of the loop it keeps its height.
  for (float t = delay + 1 + toA; t < c.BombTime() + 2 * run; t += 0.25f) EXPECT_NEAR(c.PositionAt(t).y, h, 0.05f);
}

struct PlaneScene : EnemyTestScene {
  // The base constructor has finished by now, so commonOptions is set. The camp body has to be in
  // place before a plane is launched.
  PlaneScene() {
    camp = &world.CreateGameObject("CampBody");
    camp->transform().SetPosition({0, 0.5f, 30});
    commonOptions->CampBody = camp;
  }
  PlaneEnemyView& Launch(float delay) {
    BaseEnemyView& e = Take(EnemyType::Plane, {0, 0, 0});
    auto* plane = dynamic_cast<PlaneEnemyView*>(&e);
    EXPECT_NE(plane, nullptr) << "the template does not carry a PlaneEnemyView";
    plane->hardDropChances = 0;
    plane->StartAttackCamp({0, 0, 10}, 0, delay, true);
    return *plane;
  }
  platform::core::GameObject* camp = nullptr;
};

TEST(PlaneEnemy, DropsOneBombOnTheCampOnEveryPassUntilShotDown) {
  PlaneScene s;
  PlaneEnemyView& plane = s.Launch(2);
  ASSERT_TRUE(plane.IsFlying());
  EXPECT_FALSE(plane.IsInvisible());
  EXPECT_TRUE(plane.IsAttackingCamp());
  EXPECT_EQ(plane.SplinePosition(), BaseEnemyView::NoSplinePosition);
  const PlaneCircuit circuit = plane.Circuit();
  const float h = circuit.C().y;
  EXPECT_GE(h, plane.minMaxFlyingHeight.x);
  EXPECT_LE(h, plane.minMaxFlyingHeight.y);

  // Stops five frames before the bomb is due; the next run ends about five frames after it, so the
  // drop is pinned to a window of 0.2 s.
  s.Run(circuit.BombTime() - 0.1f);
  EXPECT_TRUE(s.bullets.empty()) << "a bomb fell before the plane was over the camp";
  s.Run(0.2f);
  ASSERT_EQ(s.bullets.size(), 1u);
  const shared::SpawnBulletModel& bomb = s.bullets[0];
  EXPECT_EQ(bomb.BulletPrefab, shared::BulletType::PlaneBomb_0);
  EXPECT_EQ(bomb.SourceType, DamageSourceType::Enemy);
  EXPECT_EQ(bomb.TargetEnemy, nullptr);
  EXPECT_LT(bomb.CustomDamage, 0.f);
  EXPECT_LT(glm::distance(glm::vec2(s.bulletFrom[0].x, s.bulletFrom[0].z), glm::vec2(0, 30)), 0.5f);
  EXPECT_GT(s.bulletFrom[0].y, 2.f);
  EXPECT_LT(glm::distance(s.bulletDirection[0], glm::normalize(glm::vec3(0, 0.5f, 30) - circuit.C())), 0.05f);

  // The next circuits, delay included, one bomb each.
  s.Run(2 * circuit.Duration());
  EXPECT_EQ(s.bullets.size(), 3u);
  EXPECT_TRUE(plane.IsFlying());
  EXPECT_TRUE(s.deaths.empty());

  plane.ApplyDamage(1e6f, nullptr, DamageSourceType::Tower);
  EXPECT_TRUE(plane.IsDead());
  EXPECT_FALSE(plane.IsFlying());
  ASSERT_EQ(s.deaths.size(), 1u);
  EXPECT_EQ(s.xpPaid.size(), 1u);
  EXPECT_EQ(s.coins.size(), 1u);
  const glm::vec3 fellFrom = plane.transform().position();
  // A full circuit is long enough to include another bomb time, had the plane kept flying.
  s.Run(circuit.Duration());
  EXPECT_EQ(s.bullets.size(), 3u) << "a shot-down plane went on bombing";
  EXPECT_LT(plane.transform().position().y, fellFrom.y + 1e-3f);
}

TEST(PlaneEnemy, FliesOverTheCampWithoutTouchingItsTrigger) {
  PlaneScene s;
  s.AddCamp(30);
  PlaneEnemyView& plane = s.Launch(0);
  // No starting delay, and half a second beyond one circuit, so the whole flight including the
  // return to the ground is covered.
  s.Run(plane.Circuit().Duration() + 0.5f);
  EXPECT_FALSE(plane.IsDead());
  EXPECT_TRUE(s.campHits.empty());
}

}  // namespace
}  // namespace campaign::testing
