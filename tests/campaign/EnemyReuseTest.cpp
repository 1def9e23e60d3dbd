/*
 * Wears an enemy out, lets it go back to the pool, takes it again and checks that nothing of the
 * first life is left. The values to compare with are read before the first order, and the second
 * Take must return the same object for the comparison to mean anything. A last test resets an
 * enemy in the middle of its march, where the reset must log a message and still finish.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnemyTestScene.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "shared/HitpointsBar.h"

namespace campaign::testing {
namespace {

using shared::DamageEffectType;
using shared::DamageSourceType;

TEST(EnemyReuse, APooledEnemyComesBackWithEveryFieldReset) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {0, 0, 2});
  // Colour and torso position are read while the enemy is untouched, since they are what the
  // second life is measured against.
  const glm::vec4 authoredColor = e.meshRenderer->GetColor();
  platform::core::Transform& torso = e.ragdollBodies.front()->transform();
  const glm::vec3 torsoRest = torso.localPosition();

  // A busy life: marching, slowed then burning, hit, killed, sunk and pooled.
  e.StartAttackCamp({0, 0, 2}, 0, 0, true);
  s.Run(0.5f);
  // The 30 seconds far outlast the short time up to the killing hit, so the burn is still running
  // when the enemy dies.
  e.ApplyEffect(DamageEffectType::Burning, 0, 30);
  s.Run(0.2f);
  e.ApplyDamage(5, &s.player->transform(), DamageSourceType::Player);
  s.Frames(2);
  e.ApplyDamage(1000, &s.player->transform(), DamageSourceType::Player);
  // Pushes the torso out of its rest position, so that the pose check has something to undo. It
  // has to follow the killing hit, because a kinematic body does not react to an impulse.
  e.ragdollBodies.front()->AddImpulse(glm::vec3(200, 0, 0));
  const auto& t = s.tuning;
  s.Run(t.deathPhysicsReactingTime + t.deathDelay + t.deathHidingTime + 0.2f);
  ASSERT_FALSE(e.gameObject().activeSelf());
  // Counted while the enemy lies in the pool; after the second Take the container must hold at
  // least as many.
  const int pooledEffects = s.fxPoolContainer->transform().childCount();

  BaseEnemyView& again = s.Take(shared::EnemyType::Default, {5, 0, 5});
  // Another instance would pass the checks below without having been through a first life, so the
  // test stops here if the pool hands one out.
  ASSERT_EQ(&again, &e);
  s.Frame();

  struct Field {
    const char* name;
    // The checks capture by reference and run only in the loop after the table, so they read the
    // enemy as it is then.
    std::function<bool()> isReset;
  };
  const Field fields[] = {
      {"active", [&] { return e.gameObject().activeInHierarchy(); }},
      {"IsDead", [&] { return !e.IsDead(); }},
      {"IsAttacking", [&] { return !e.IsAttacking(); }},
      {"IsAttackingCamp", [&] { return !e.IsAttackingCamp(); }},
      {"IsInvisible", [&] { return !e.IsInvisible(); }},
      {"isFollowingPlayer", [&] { return !e.IsFollowingPlayer(); }},
      {"currentEffect", [&] { return e.CurrentEffect() == DamageEffectType::None; }},
      {"burning routine", [&] { return !e.IsBurning(); }},
      {"effect sequence", [&] { return !e.IsEffectActive(); }},
      {"attack sequence", [&] { return !e.IsAttackSequenceActive(); }},
      {"death sequence", [&] { return !e.IsDeathSequenceActive(); }},
      {"currentHitPoints", [&] { return e.CurrentHitPoints() == e.hitPoints; }},
      {"maxHitPoints", [&] { return e.MaxHitPoints() == e.hitPoints; }},
      {"followingSpeed",
       [&] { return e.FollowingSpeed() >= e.minMaxMovingSpeed.x && e.FollowingSpeed() <= e.minMaxMovingSpeed.y; }},
      {"health bar hidden", [&] { return !e.hitpointsBar->gameObject().activeSelf(); }},
      {"follower off", [&] { return !e.splineFollower->enabled() && !e.splineFollower->follow; }},
      {"follower speed", [&] { return e.splineFollower->speed == e.FollowingSpeed(); }},
      {"SplinePosition", [&] { return e.SplinePosition() == BaseEnemyView::NoSplinePosition; }},
      {"animator on", [&] { return e.animator->enabled(); }},
      {"ragdoll stiff", [&] { return !e.ragdoll->isRagdollActive(); }},
      {"parts kinematic",
       [&] {
         for (auto* b : e.ragdollBodies)
           if (!b->isKinematic()) return false;
         return true;
       }},
      {"part colliders off, on the enemy layer",
       [&] {
         for (auto* c : e.ragdollColliders) {
           // The list can also hold the collider on the enemy's own object, which is not a body
           // part and is not held to this rule.
           if (&c->gameObject() == &e.gameObject()) continue;
           if (c->enabled() || c->gameObject().layer != BaseEnemyView::EnemyLayer) return false;
         }
         return true;
       }},
      {"pose", [&] { return glm::distance(torso.localPosition(), torsoRest) < 0.1f; }},
      {"body colour", [&] { return glm::distance(e.meshRenderer->GetColor(), authoredColor) < 1e-4f; }},
      {"damage container empty", [&] { return e.damageEffectContainer->transform().childCount() == 0; }},
      {"effects back in their container", [&] { return s.fxPoolContainer->transform().childCount() >= pooledEffects; }},
      {"not attacking in the game model", [&] { return s.gameModel->AttackingEnemies().empty(); }},
  };
  // EXPECT lets the loop go on after a failure, so one run names all the fields that were not
  // reset.
  for (const Field& f : fields) EXPECT_TRUE(f.isReset()) << f.name;

  // And it fights again as new.
  e.StartProtectFlag({5, 0, 5});
  e.ApplyDamage(1000, nullptr, DamageSourceType::Player);
  // One death from each life: the reused enemy reports its second death, and reports it once.
  EXPECT_EQ(s.deaths.size(), 2u);
}

TEST(EnemyReuse, ResettingDuringAnAttackIsReportedAndGoesOn) {
  // Declared before the scene, so it is destroyed after it and captures messages for the scene's
  // whole life.
  platform::core::LogCapture log;
  EnemyTestScene s;
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {3, 0, 2});
  e.StartAttackCamp({0, 0, 2}, 0, 0, false);
  // With 3 units still to walk to the gate, one frame leaves the attack sequence running when
  // Reset is called.
  s.Frame();
  e.Reset();
  EXPECT_TRUE(log.Contains("Attack sequence active on reset!"));
  EXPECT_FALSE(e.IsAttacking());
}

}  // namespace
}  // namespace campaign::testing
