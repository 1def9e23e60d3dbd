#include <gtest/gtest.h>

#include <set>

#include "../soldier/PlayerCharacterTestScene.h"
#include "campaign/EnemiesHelper.h"
#include "platform/core/Random.h"
#include "player/ally/MaksBrain.h"
#include "player/ally/MaksView.h"
#include "shared/SpawnBulletModel.h"

namespace player::testing {
namespace {

using campaign::IEnemy;

// The drone as the scene has it: a holder with the view, the model (hidden until owned) with
// its turning body and muzzle.
MaksView& AddDrone(PlayerCharacterTestScene& s, glm::vec3 at) {
  auto& holder = s.world.CreateGameObject("Ally");
  holder.SetActive(false);
  holder.transform().SetPosition(at);
  auto& model = s.world.CreateGameObject("Drone", &holder.transform());
  model.SetActive(false);
  auto& body = s.world.CreateGameObject("Body", &model.transform());
  auto& muzzle = s.world.CreateGameObject("FirePoint", &body.transform());
  auto* view = holder.AddComponent<MaksView>();
  view->drone = &model;
  view->dronBody = &body;
  view->firePoint = &muzzle;
  view->reloadTime = 0.5f;
  holder.SetActive(true);
  return *view;
}

struct DroneFight : ::testing::Test {
  DroneFight() {
    // The scene's CommonOptions names the soldier; this slice has none until here.
    s.commonOptions->SetPlayerObject(&soldier.gameObject());
    s.Save().DronePurchased = true;
    s.context->injector().Get<shared::SpawnBulletSignal>()->AddListener([this](shared::SpawnBulletModel* m) {
      if (m->SourceType == shared::DamageSourceType::Tower) droneShots.push_back(*m);
    });
  }
  PlayerCharacterTestScene s;
  PlayerCharacterView& soldier = s.SpawnSoldier({0, 0, 0});
  std::vector<shared::SpawnBulletModel> droneShots;
};

TEST_F(DroneFight, FightsTheEnemyTheSoldierWouldPickAndFiresAtItsReloadRate) {
  MaksView& drone = AddDrone(s, {2, 3, 0});
  ASSERT_TRUE(drone.IsFlying());
  ASSERT_TRUE(drone.drone->activeSelf());
  // A marcher further along, a closer marcher and a guard: the shared rule picks the guard
  // from the soldier's side even though the drone is nearer to the marchers.
  FakeEnemy& nearMarcher = s.AddEnemy({4, 0, 3});
  nearMarcher.attackingCamp = true;
  nearMarcher.splinePosition = 0.2;
  FakeEnemy& leadMarcher = s.AddEnemy({5, 0, 4});
  leadMarcher.attackingCamp = true;
  leadMarcher.splinePosition = 0.6;
  FakeEnemy& guard = s.AddEnemy({-4, 0, 4});
  s.Frames(3);
  ASSERT_FALSE(soldier.EnemiesInAttackRange().empty());
  IEnemy* soldiers =
      campaign::EnemiesHelper::GetClosestEnemyToAttack(soldier.EnemiesInAttackRange(), soldier.transform());
  EXPECT_EQ(soldiers, &guard);
  EXPECT_EQ(drone.TargetEnemy(), soldiers);
  EXPECT_EQ(drone.GetEnemyToFollow(), soldiers);

  // Without the guard both pick the marcher nearest the camp.
  guard.dead = true;
  s.Frames(2);
  EXPECT_EQ(drone.TargetEnemy(), &leadMarcher);

  // It fires homing bullets at its target, one per reload time at most.
  s.Frames(200);  // 4 s
  ASSERT_FALSE(droneShots.empty());
  EXPECT_LE(droneShots.size(), 9u);
  EXPECT_GE(droneShots.size(), 3u);
  for (const auto& shot : droneShots) EXPECT_EQ(shot.TargetEnemy, &leadMarcher);
  EXPECT_EQ(nearMarcher.attackPlayerCalls, 0);
}

TEST_F(DroneFight, StaysOutOfSightUntilThePlayerOwnsIt) {
  s.Save().DronePurchased = false;
  MaksView& drone = AddDrone(s, {2, 3, 0});
  s.AddEnemy({-4, 0, 4});
  s.Frames(50);
  EXPECT_FALSE(drone.IsFlying());
  EXPECT_FALSE(drone.drone->activeSelf());
  EXPECT_TRUE(droneShots.empty());

  // The drone offer writes the save and tells the soldier's views to read it again.
  s.Save().DronePurchased = true;
  s.Dispatch<shared::PlayerStatsUpdatedSignal>();
  EXPECT_TRUE(drone.IsFlying());
  EXPECT_TRUE(drone.drone->activeSelf());
  s.Frames(150);
  EXPECT_FALSE(droneShots.empty());
}

// The flying rule alone.
struct BrainRun {
  MaksBrain brain;
  MaksBrain::Pose pose;
  platform::core::Random random{7};
  bool fired = false;
  void Run(const glm::vec3& soldier, const glm::vec3* target, int frames) {
    for (int i = 0; i < frames; ++i) fired |= brain.Step(pose, soldier, target, 0.02f, 0.02f, random);
  }
};

TEST(MaksBrain, LeftBehindItFliesBackAtFullSpeedIgnoringItsTarget) {
  BrainRun r;
  r.pose.position = {30, 3, 0};
  const glm::vec3 soldier(0, 3, 0), enemy(31, 3, 1);
  r.Run(soldier, &enemy, 150);
  EXPECT_EQ(r.brain.CurrentTargetSpeed(), r.brain.settings.minMaxMovingSpeed.y);
  EXPECT_LT(r.pose.position.x, 25.f) << "it went after the enemy instead";
  EXPECT_NEAR(r.pose.position.y, 3.f, 1e-3f) << "it keeps its height";
}

TEST(MaksBrain, ATargetBeyondItsReachIsChasedButNotShot) {
  BrainRun r;
  r.pose.position = {0, 3, 0};
  const glm::vec3 enemy(0, 3, 4.f + r.brain.settings.minMaxEnemyFollowRadius.y);
  // The soldier keeps up, so the drone is never called back.
  r.Run(r.pose.position, &enemy, 1);
  for (int i = 0; i < 40; ++i) r.Run(r.pose.position, &enemy, 1);
  EXPECT_FALSE(r.fired);
  EXPECT_EQ(r.brain.CurrentTargetSpeed(), r.brain.settings.minMaxMovingSpeed.y);

  BrainRun near;
  near.pose.position = {0, 3, 0};
  const glm::vec3 close(0, 3, 2);
  near.Run(near.pose.position, &close, 100);
  EXPECT_TRUE(near.fired) << "aimed and within reach, it fires";
  EXPECT_EQ(near.brain.CurrentTargetSpeed(), near.brain.settings.minMaxMovingSpeed.x);
}

TEST(MaksBrain, IdlePossibilityDecidesBetweenHoveringAndWandering) {
  const struct {
    float idlePossibility;
    bool moves;
  } cases[] = {{1.f, false}, {0.f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idlePossibility);
    BrainRun r;
    r.brain.settings.idlePossibility = c.idlePossibility;
    r.pose.position = {1, 3, 1};
    std::set<bool> moved;
    for (int i = 0; i < 400; ++i) {
      r.Run({0, 3, 0}, nullptr, 1);
      moved.insert(r.brain.CurrentTargetSpeed() > 0.f);
    }
    EXPECT_EQ(moved, std::set<bool>{c.moves});
  }
}

}  // namespace
}  // namespace player::testing
