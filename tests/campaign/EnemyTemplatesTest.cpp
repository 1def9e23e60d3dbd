/*
 * Takes each listed enemy type from the pool of an EnemyTestScene and checks the state in which it
 * arrives. The checks run in one loop: identity and stats first, then the bodies and colliders,
 * then the parts that the view refers to. Two things are gathered across the loop and judged after
 * it: the set of body looks and the captured log. A missing part ends the whole test at its
 * ASSERT, because the lines that follow dereference it, while a wrong value is reported and the
 * loop goes on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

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

using shared::EnemyType;

const EnemyType kAllTypes[] = {
    EnemyType::Default, EnemyType::Lvl_2,        EnemyType::Lvl_3,        EnemyType::Lvl_4,
    EnemyType::Lvl_5,   EnemyType::Spider_Lvl_1, EnemyType::Spider_Lvl_2, EnemyType::EnemiesCar_Lvl_1,
    EnemyType::Kami,    EnemyType::Heli,         EnemyType::Plane};

// Every template, taken through the real pool so that its mediator registers and Init runs.
TEST(EnemyTemplates, EveryTypeLoadsCleanAndIsReadyToFight) {
  // Created before the scene, so that errors logged while the scene and its pools are built count
  // as well.
  platform::core::LogCapture log;
  EnemyTestScene s;
  // Pairs a colour text with a size text. A set drops equal pairs, so two types with the same look
  // leave it one entry short of the type list at the end.
  std::set<std::pair<std::string, std::string>> looks;
  for (EnemyType type : kAllTypes) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    BaseEnemyView& enemy = s.Take(type);
    platform::core::GameObject& o = enemy.gameObject();
    EXPECT_EQ(enemy.Type(), type);
    EXPECT_EQ(o.tag, "Enemy");
    EXPECT_EQ(o.layer, BaseEnemyView::EnemyLayer);
    EXPECT_TRUE(enemy.IsInited());
    EXPECT_GT(enemy.MaxHitPoints(), 0.f);
    EXPECT_FLOAT_EQ(enemy.CurrentHitPoints(), enemy.hitPoints);
    EXPECT_GE(enemy.FollowingSpeed(), enemy.minMaxMovingSpeed.x);
    EXPECT_LE(enemy.FollowingSpeed(), enemy.minMaxMovingSpeed.y);
    EXPECT_GT(enemy.xpPoints, 0.f);
    EXPECT_GT(enemy.rewardAmount, 0);

    auto* root = o.GetComponent<platform::physics::Rigidbody>();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isKinematic());
    ASSERT_NE(enemy.ragdoll, nullptr);
    EXPECT_GE(enemy.ragdollBodies.size(), 2u);
    for (auto* part : enemy.ragdollBodies) EXPECT_TRUE(part->isKinematic());
    int rootColliders = 0;
    for (auto* c : enemy.ragdollColliders) {
      // Colliders are split by owner: the single one on the enemy's own object must be on, while
      // those on its child parts stay off but already carry the enemy layer.
      if (&c->gameObject() == &o) {
        ++rootColliders;
        EXPECT_TRUE(c->enabled());
      } else {
        EXPECT_FALSE(c->enabled()) << c->gameObject().name;
        EXPECT_EQ(c->gameObject().layer, BaseEnemyView::EnemyLayer);
      }
    }
    EXPECT_EQ(rootColliders, 1);

    ASSERT_NE(enemy.animator, nullptr);
    for (const char* state : {"Idle", "Walk", "Attack"})
      EXPECT_TRUE(enemy.animator->HasState(platform::anim::Animator::StringToHash(state))) << state;
    EXPECT_TRUE(enemy.animator->HasParameter(platform::anim::Animator::StringToHash("IsMoving")));
    ASSERT_NE(enemy.hitpointsBar, nullptr);
    EXPECT_FALSE(enemy.hitpointsBar->gameObject().activeSelf());
    ASSERT_NE(enemy.splineFollower, nullptr);
    EXPECT_EQ(enemy.splineFollower->path(), s.path);
    EXPECT_FALSE(enemy.splineFollower->enabled());
    EXPECT_EQ(enemy.SplinePosition(), BaseEnemyView::NoSplinePosition);
    ASSERT_NE(enemy.meshRenderer, nullptr);
    ASSERT_NE(enemy.damageEffectContainer, nullptr);

    // Told apart at a glance: no two kinds share the body's colour and size.
    const glm::vec4 c = enemy.meshRenderer->GetColor();
    const glm::vec3 size = enemy.meshRenderer->GetBounds().size;
    looks.insert({std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b),
                  std::to_string(size.x) + "," + std::to_string(size.y) + "," + std::to_string(size.z)});
  }
  EXPECT_EQ(looks.size(), std::size(kAllTypes));
  // A few frames with all the enemies out give errors that arise only while updating a chance to
  // reach the log before it is read.
  s.Frames(3);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  EXPECT_FALSE(log.Contains("unknown field")) << log.Text();
}

}  // namespace
}  // namespace campaign::testing
