/*
 * Follows an enemy from its killing hit to the end of its body. The hit turns the ragdoll loose;
 * after deathPhysicsReactingTime the parts leave the enemy layer, after deathDelay they freeze,
 * and during deathHidingTime the body sinks before it goes back to its pool. An enemy that took
 * its numbers from a FakeEnemy is destroyed instead. The tests step through these phases by
 * running the scene for the tuning's times plus a small margin, so their Run calls depend on that
 * order.
 */
#include <gtest/gtest.h>

#include "EnemyTestScene.h"
#include "campaign/FakeEnemy.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "shared/HitpointsBar.h"

namespace campaign::testing {
namespace {

using platform::physics::Rigidbody;
using shared::DamageSourceType;

// A missing part is recorded as a failure without stopping the test, so callers have to check for
// null before using the result.
Rigidbody* Part(BaseEnemyView& e, const std::string& name) {
  for (Rigidbody* b : e.ragdollBodies)
    if (b->gameObject().name == name) return b;
  ADD_FAILURE() << "no ragdoll part " << name;
  return nullptr;
}

// Dynamic bodies a bullet's push would find around the enemy (enemy layer only).
int PushableShapes(EnemyTestScene& s, BaseEnemyView& e) {
  // Counts colliders, not bodies, so a part with two colliders adds two. The tests therefore
  // compare the result only with zero.
  int count = 0;
  for (auto* c :
       s.physics.OverlapSphere(e.transform().position() + glm::vec3(0, 1, 0), 3.f, 1u << BaseEnemyView::EnemyLayer)) {
    Rigidbody* body = c->attachedRigidbody();
    // An impulse moves only dynamic bodies, so colliders with no body or with a kinematic one are
    // left out.
    if (body && !body->isKinematic()) ++count;
  }
  return count;
}

TEST(EnemyDeath, TheBodyGoesLimpAndCanBePushed) {
  EnemyTestScene s;
  BaseEnemyView& pushed = s.Guard({0, 0, 10});
  // This second body dies in the same way but gets no push. Standing 10 units off, it lies outside
  // the 3 unit search sphere and shows what falling alone does.
  BaseEnemyView& still = s.Guard({10, 0, 10});
  pushed.ApplyDamage(100, nullptr, DamageSourceType::Player);
  still.ApplyDamage(100, nullptr, DamageSourceType::Player);

  // The body moves under the container at once, although the pool still counts it as active until
  // the whole sequence is over.
  EXPECT_EQ(pushed.transform().parent(), &s.enemiesPoolContainer->transform());
  EXPECT_TRUE(pushed.ragdoll->isRagdollActive());
  for (Rigidbody* b : pushed.ragdollBodies) EXPECT_FALSE(b->isKinematic()) << b->gameObject().name;
  for (auto* c : pushed.ragdollColliders) EXPECT_TRUE(c->enabled()) << c->gameObject().name;
  // A running animator or path follower would keep setting the pose and position that physics now
  // has to control.
  EXPECT_FALSE(pushed.animator->enabled());
  EXPECT_FALSE(pushed.splineFollower->enabled());
  EXPECT_FALSE(pushed.hitpointsBar->gameObject().activeSelf());
  EXPECT_NEAR(glm::distance(pushed.meshRenderer->GetColor(), pushed.deadMaterial.color), 0.f, 1e-4f);
  EXPECT_GT(PushableShapes(s, pushed), 0);

  Rigidbody* torso = Part(pushed, "Torso");
  Rigidbody* otherTorso = Part(still, "Torso");
  ASSERT_TRUE(torso && otherTorso);
  s.Frame();
  const glm::vec3 before = torso->transform().position();
  const glm::vec3 otherBefore = otherTorso->transform().position();
  // Impulse divided by mass is the change in velocity, so multiplying by the mass gives the torso
  // 6 units per second however heavy it is.
  torso->AddImpulse(glm::vec3(torso->mass() * 6.f, 0.f, 0.f));
  s.Frames(10);
  EXPECT_GT(torso->transform().position().x - before.x, 0.5f);
  EXPECT_LT(std::abs(otherTorso->transform().position().x - otherBefore.x), 0.1f);
  EXPECT_LT(otherTorso->transform().position().y, otherBefore.y);  // it falls
}

TEST(EnemyDeath, TheBodySettlesSinksAndGoesBackToItsPool) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Guard({0, 0, 10});
  const float y0 = e.transform().position().y;
  e.ApplyDamage(100, nullptr, DamageSourceType::Player);
  // The dying enemy still holds its place in the pool, so it cannot be handed out while the body
  // lies in view.
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountActive(), 1);

  // After reacting, the parts leave the enemy layer: bullets no longer push them.
  s.Run(s.tuning.deathPhysicsReactingTime + 2 * kStep);
  for (Rigidbody* b : e.ragdollBodies) EXPECT_EQ(b->gameObject().layer, BaseEnemyView::DeadEnemyLayer);
  EXPECT_EQ(PushableShapes(s, e), 0);
  // The parts are still moving freely here; it is the layer that hides them from the search, not a
  // frozen body.
  EXPECT_FALSE(e.ragdollBodies[0]->isKinematic());

  // Then the body freezes and sinks.
  s.Run(s.tuning.deathDelay);
  for (Rigidbody* b : e.ragdollBodies) EXPECT_TRUE(b->isKinematic()) << b->gameObject().name;
  // Comparing addresses picks out the collider on the enemy's own root object, which stays enabled
  // while those of the limbs are switched off.
  for (auto* c : e.ragdollColliders) EXPECT_EQ(c->enabled(), &c->gameObject() == &e.gameObject());
  s.Run(s.tuning.deathHidingTime / 2);
  // Half the hiding time must give half the hiding height, so the body sinks at an even pace. The
  // tolerance absorbs the extra steps run earlier.
  EXPECT_NEAR(e.transform().position().y, y0 - s.tuning.deathHidingHeight / 2, 0.15f);
  EXPECT_TRUE(e.gameObject().activeSelf());

  s.Run(s.tuning.deathHidingTime / 2 + 0.1f);
  EXPECT_FALSE(e.gameObject().activeSelf());
  EXPECT_EQ(e.transform().parent(), &s.enemiesPoolContainer->transform());
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountActive(), 0);
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountInactive(), 1);
  EXPECT_EQ(s.deaths.size(), 1u);
  EXPECT_FALSE(e.IsDeathSequenceActive());
}

// A child of a hidden container is hidden too, so a body that went there at death, as in the first
// test, would vanish. It has to stay somewhere visible until it has sunk and only then join the
// container.
TEST(EnemyDeath, ABodyStaysInSightWhenThePoolContainerIsHidden) {
  EnemyTestScene s;
  s.enemiesPoolContainer->SetActive(false);
  auto& state = s.world.CreateGameObject("Attackers");
  // Taken from a hidden container, an enemy wakes (and initialises) once placed in the state.
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {0, 0, 10});
  EXPECT_FALSE(e.IsInited());
  e.transform().SetParent(&state.transform(), true);
  ASSERT_TRUE(e.IsInited());
  e.StartProtectFlag({0, 0, 10});
  s.Frame();
  e.ApplyDamage(100, nullptr, DamageSourceType::Player);
  // The body must also leave the state's object, so that it does not depend on that object staying
  // around.
  EXPECT_EQ(state.transform().childCount(), 0);
  EXPECT_TRUE(e.gameObject().activeInHierarchy());
  const auto& t = s.tuning;
  // Stops about where the sinking begins, the last phase in which the body must still be visible.
  s.Run(t.deathPhysicsReactingTime + t.deathDelay);
  EXPECT_TRUE(e.gameObject().activeInHierarchy());
  s.Run(t.deathHidingTime + 0.1f);
  EXPECT_FALSE(e.gameObject().activeSelf());
  EXPECT_EQ(e.transform().parent(), &s.enemiesPoolContainer->transform());
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountInactive(), 1);
}

TEST(EnemyDeath, AnEnemyWithAFakesOwnNumbersIsDestroyedInsteadOfPooled) {
  EnemyTestScene s;
  auto& fakeObject = s.world.CreateGameObject("FakeEnemy");
  fakeObject.transform().SetPosition({4, 0, 6});
  // A quarter turn about y swings the forward direction from +z to +x, which the dot product below
  // confirms.
  fakeObject.transform().SetEulerAngles({0, 90, 0});
  auto* fake = fakeObject.AddComponent<FakeEnemy>();
  // This switch makes the numbers below count; the next test leaves it alone and expects them to
  // be ignored.
  fake->OverrideValues = true;
  fake->HitPoints = 7;
  fake->XpPoints = 3;
  fake->RewardAmount = 2;
  fake->HardDropChances = 0;
  // Equal ends leave no room for a random speed, so the result can be compared with 1.5 exactly.
  fake->MinMaxMovingSpeed = {1.5f, 1.5f};

  BaseEnemyView& e = s.Take();
  e.InitFromFakeEnemy(*fake);
  EXPECT_NEAR(glm::distance(e.transform().position(), glm::vec3(4, 0, 6)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::dot(e.transform().forward(), glm::vec3(1, 0, 0)), 1.f, 1e-4f);
  EXPECT_TRUE(e.IsInitedFromFake());
  EXPECT_FLOAT_EQ(e.MaxHitPoints(), 7);
  EXPECT_FLOAT_EQ(e.FollowingSpeed(), 1.5f);

  e.StartProtectFlag({4, 0, 6});
  e.ApplyDamage(7, nullptr, DamageSourceType::Player);
  ASSERT_EQ(s.xpPaid.size(), 1u);
  EXPECT_FLOAT_EQ(s.xpPaid[0], 3);
  ASSERT_EQ(s.coins.size(), 1u);
  // Twice the fake's RewardAmount of 2.
  EXPECT_EQ(s.coins[0].Amount, 4);

  // A weak reference turns null once the object is destroyed, so the test can watch the end
  // without holding a dangling pointer.
  platform::core::WeakRef<platform::core::GameObject> object(&e.gameObject());
  const auto& t = s.tuning;
  s.Run(t.deathPhysicsReactingTime + t.deathDelay + t.deathHidingTime + 0.1f);
  // Destruction comes in two steps: when the sequence ends the object is switched off but still
  // exists, and it is gone after the further 1.1 seconds. Meanwhile it must not appear among the
  // idle enemies.
  ASSERT_TRUE(object.Get());
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountInactive(), 0);
  s.Run(1.1f);
  EXPECT_EQ(object.Get(), nullptr);
  // The pool must forget the destroyed enemy as well, or its total would stay one too high.
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountAll(), 0);
}

TEST(EnemyDeath, AFakeWithoutItsOwnNumbersHandsOverOnlyItsPlaceAndPose) {
  EnemyTestScene s;
  auto& fakeObject = s.world.CreateGameObject("FakeEnemy");
  fakeObject.transform().SetPosition({-3, 0, 5});
  auto* fake = fakeObject.AddComponent<FakeEnemy>();
  // A value no ordinary enemy here should have, so it would be noticed if it were taken over
  // without OverrideValues.
  fake->HitPoints = 999;
  platform::anim::AnimatorController controller;
  controller.states.resize(2);
  controller.states[0].name = "Idle";
  controller.states[1].name = "Walk";
  fake->Animator = fakeObject.AddComponent<platform::anim::Animator>();
  fake->Animator->SetController(controller);
  // Walk is the second state and starts a quarter of the way through, so a match on the enemy
  // shows that both state and time were handed over.
  fake->Animator->Play("Walk", 0.25f);

  BaseEnemyView& e = s.Take();
  const float hp = e.MaxHitPoints();
  e.InitFromFakeEnemy(*fake);
  EXPECT_NEAR(e.transform().position().x, -3, 1e-5f);
  EXPECT_FALSE(e.IsInitedFromFake());
  EXPECT_FLOAT_EQ(e.MaxHitPoints(), hp);
  const auto state = e.animator->GetCurrentStateInfo();
  EXPECT_TRUE(state.IsName("Walk"));
  EXPECT_NEAR(state.normalizedTime, 0.25f, 1e-3f);
}

TEST(EnemyDeath, ASecondDeathDuringTheFirstIsLoggedAndReleasesOnce) {
  // Starts before the scene is built, so the final count of one error also rules out errors during
  // the setup.
  platform::core::LogCapture log;
  EnemyTestScene s;
  BaseEnemyView& e = s.Guard();
  e.ApplyDamage(100, nullptr, DamageSourceType::Player);
  s.Run(0.2f);
  // Calls ProcessDeath directly, because ApplyDamage ignores an enemy that is already dead and
  // would not reach this case.
  e.ProcessDeath(DamageSourceType::Tower);
  EXPECT_TRUE(log.Contains("DOUBLE DEATH!!"));
  const auto& t = s.tuning;
  s.Run(t.deathPhysicsReactingTime + t.deathDelay + t.deathHidingTime + 0.2f);
  // One idle enemy and one error in total show that the second death started no second release,
  // which the pool would have logged as another error.
  EXPECT_EQ(s.PoolOf(shared::EnemyType::Default).CountInactive(), 1);
  EXPECT_EQ(log.Errors(), 1) << log.Text();
}

}  // namespace
}  // namespace campaign::testing
