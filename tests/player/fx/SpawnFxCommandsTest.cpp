/*
 * Tests the two spawn commands from the outside: a signal is dispatched with a model, the bound
 * command runs, and the test inspects the object that appears in the scene. CommandScene extends
 * FxTestScene with the bindings, an enemy to hit and an attacker. Damage effects are taken from a
 * pool, attached to the enemy and returned by timer, while explosions are new objects under the
 * model's container that are destroyed when they end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "FxTestScene.h"
#include "platform/core/Log.h"
#include "platform/ioc/CommandBinder.h"
#include "player/fx/BaseFx.h"
#include "player/fx/SpawnDamageFxCommand.h"
#include "player/fx/SpawnExplosionFxCommand.h"
#include "shared/Signals.h"
#include "shared/SpawnDamageFxModel.h"
#include "shared/SpawnExplosionFxModel.h"

using namespace platform;
using player::testing::FxTestScene;
using shared::PooledFxType;

namespace {

// The base scene is built first, so the injector already exists when the binder takes it. The
// enemy's scale of 2 makes an inherited scale visible. The attacker stands straight along z from
// the enemy but is turned by 30 degrees, so its facing differs from the line between the two and a
// test can tell which one a command uses.
struct CommandScene : FxTestScene {
  CommandScene() : binder(*injector) {
    binder.Bind<shared::SpawnDamageFxSignal, player::SpawnDamageFxCommand>(ioc::CommandKind::Pooled);
    binder.Bind<shared::SpawnExplosionFxSignal, player::SpawnExplosionFxCommand>(ioc::CommandKind::Pooled);
    damageSignal = injector->Get<shared::SpawnDamageFxSignal>();
    explosionSignal = injector->Get<shared::SpawnExplosionFxSignal>();

    enemy = &world.CreateGameObject("Enemy");
    enemy->transform().SetPosition({4.f, 0.f, 10.f});
    enemy->transform().SetLocalScale({2.f, 2.f, 2.f});
    attacker = &world.CreateGameObject("Bullet");
    attacker->transform().SetPosition({4.f, 0.f, 0.f});
    attacker->transform().SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0.f, 1.f, 0.f)));
  }

  // Returns the effect only if the dispatch added exactly one child to the enemy; anything else
  // gives null, which the callers assert on. The result can be read at once because the command
  // runs inside Dispatch.
  shared::IFx* Spawn(PooledFxType type, float radius) {
    model = shared::SpawnDamageFxModel(type, &attacker->transform(), &enemy->transform(), radius);
    const int before = static_cast<int>(enemy->children().size());
    damageSignal->Dispatch(&model);
    if (static_cast<int>(enemy->children().size()) != before + 1) return nullptr;
    return enemy->children().back()->GetComponent<shared::IFx>();
  }

  ioc::CommandBinder binder;
  shared::SpawnDamageFxSignal* damageSignal = nullptr;
  shared::SpawnExplosionFxSignal* explosionSignal = nullptr;
  core::GameObject* enemy = nullptr;
  core::GameObject* attacker = nullptr;
  shared::SpawnDamageFxModel model;  // one record refilled for every request, as senders do
};

}  // namespace

TEST(SpawnDamageFxCommand, ZeroRadiusSticksTheEffectExactlyOnTheDamagedObject) {
  CommandScene scene;
  shared::IFx* fx = scene.Spawn(PooledFxType::SplashExplosionFx, 0.f);
  ASSERT_NE(fx, nullptr);
  auto& t = fx->FxObject().transform();
  EXPECT_EQ(t.parent(), &scene.enemy->transform());
  EXPECT_EQ(t.localScale(), glm::vec3(1.f));  // not the parent's scale
  EXPECT_LT(glm::distance(t.position(), scene.enemy->transform().position()), 1e-5f);

  // It follows the damaged object while it plays, then goes back to the pool's container.
  scene.enemy->transform().Translate({1.f, 0.f, 0.f});
  // No frame has run since the move, so the effect follows through its parent link and not through
  // a per-frame update.
  EXPECT_LT(glm::distance(t.position(), scene.enemy->transform().position()), 1e-5f);
  // The reference t stays valid after the return, because the pool hides and reparents the object
  // instead of destroying it.
  scene.Run(static_cast<player::BaseFx*>(fx)->playTime + 0.05f);
  EXPECT_EQ(t.parent(), &scene.container->transform());
  EXPECT_FALSE(fx->FxObject().activeSelf());
  EXPECT_EQ(scene.fxPool->DefaultFxPool(PooledFxType::SplashExplosionFx)->CountInactive(), 1);
}

TEST(SpawnDamageFxCommand, HitRadiusPushesTheEffectBackTowardsTheAttacker) {
  CommandScene scene;
  const float radius = 0.8f;
  // The push runs against the attacker's facing, not along the line from enemy to attacker.
  const glm::vec3 back = -scene.attacker->transform().forward();
  float farthest = 0.f;
  for (int i = 0; i < 200; ++i) {
    shared::IFx* fx = scene.Spawn(PooledFxType::EnemyDamageFx, radius);
    ASSERT_NE(fx, nullptr);
    const glm::vec3 offset = fx->FxObject().transform().position() - scene.enemy->transform().position();
    const float d = glm::length(offset);
    EXPECT_LE(d, radius + 1e-4f);
    // An offset of almost zero has no usable direction, and dividing by its length would spoil the
    // check. For the others, a dot product above 0.9999 allows about 0.8 degrees of deviation.
    if (d > 1e-4f) {
      EXPECT_GT(glm::dot(offset / d, back), 0.9999f);
    }
    farthest = std::max(farthest, d);
    // Frames between spawns let earlier timers run out, so effects return and are reused while the
    // 200 requests go on.
    scene.world.Frame(FxTestScene::kFrame);
  }
  // The distance varies from spawn to spawn; at least one in 200 must pass 0.72 of the allowed
  // 0.8, which shows that the radius is really used and not just respected.
  EXPECT_GT(farthest, radius * 0.9f);
  // Effects return on their timers: the pool holds no more than were ever out at once.
  scene.Run(1.f);
  auto* pool = scene.fxPool->DefaultFxPool(PooledFxType::EnemyDamageFx);
  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_LE(pool->CountAll(), player::FxPool::maxCommonFxPoolSize);
}

TEST(SpawnDamageFxCommand, AnEffectStuckToAHiddenObjectIsNeverReturned) {
  CommandScene scene;
  // Hidden before the spawn, so the effect is never active in the hierarchy while it hangs on this
  // enemy.
  scene.enemy->SetActive(false);
  shared::IFx* fx = scene.Spawn(PooledFxType::EnemySlowingFx, 0.f);
  ASSERT_NE(fx, nullptr);
  scene.Run(2.f);
  EXPECT_EQ(fx->FxObject().transform().parent(), &scene.enemy->transform());
  // The effect still counts as in use after 2 s, so it is not available for reuse and another
  // request would need a different object.
  EXPECT_EQ(scene.fxPool->DefaultFxPool(PooledFxType::EnemySlowingFx)->CountActive(), 1);
}

TEST(SpawnExplosionFxCommand, PlacesAFreshExplosionThatEndsItself) {
  CommandScene scene;
  auto& container = scene.world.CreateGameObject("State");
  // The container is moved away from the origin to show that the model's position is in world
  // space: x = 12 read as a local value would end up at 22.
  container.transform().SetPosition({10.f, 0.f, 0.f});
  core::LogCapture log;
  shared::SpawnExplosionFxModel model({12.f, 1.f, -3.f}, &container.transform());
  scene.explosionSignal->Dispatch(&model);
  // The same model is sent twice and must give two separate objects, since explosions are not
  // shared or reused.
  scene.explosionSignal->Dispatch(&model);
  ASSERT_EQ(container.children().size(), 2u);
  core::GameObject* fx = container.children().front().get();
  EXPECT_NE(fx, container.children().back().get());
  EXPECT_EQ(fx->name, "ExplosionFx");
  EXPECT_LT(glm::distance(fx->transform().position(), glm::vec3(12.f, 1.f, -3.f)), 1e-5f);

  // Read in advance, because the object no longer exists once the explosion has ended.
  const float playTime = fx->GetComponent<player::BaseFx>()->playTime;
  scene.Run(playTime - 0.1f);
  EXPECT_EQ(container.children().size(), 2u);
  // The first run stops about 0.1 s short of the end and this one goes about 0.1 s past it, so the
  // explosions must vanish in between, neither early nor late.
  scene.Run(0.2f);
  EXPECT_EQ(container.children().size(), 0u);
  EXPECT_EQ(log.Errors(), 0);
}
