/*
 * Drives the effect pools through a small but complete scene: effects are taken, attached to
 * objects, played on world frames, and given back by hand or by timer. Each test builds its own
 * FxTestScene, so no pool state carries over from one to the next. The pool's own counts (all,
 * active, inactive) are checked against the children really present under the scene's container.
 * Game time moves only through Run or Frame, so a test decides exactly when a timer may fire.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "FxTestScene.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/core/Log.h"
#include "player/fx/BaseFx.h"
#include "player/fx/FxObjectPool.h"
#include "shared/IFx.h"

using namespace platform;
using player::testing::FxTestScene;
using shared::PooledFxType;

namespace {

// Reaches the particle system by a checked downcast from the interface to BaseFx, so a test can
// read particle count, cycle time and emission directly.
anim::ParticleEffect& MainEffect(shared::IFx& fx) {
  auto* base = dynamic_cast<player::BaseFx*>(&fx);
  EXPECT_NE(base, nullptr);
  EXPECT_NE(base->mainParticleSystem, nullptr);
  return *base->mainParticleSystem;
}

}  // namespace

// The scene's constructor has already called Init, so the pools are looked at here exactly as Init
// left them.
TEST(FxPool, InitMakesOneEmptyPoolPerTypeWithItsLimit) {
  FxTestScene scene;
  EXPECT_EQ(scene.fxPool->ShootFxPools().size(), 6u);
  EXPECT_EQ(scene.fxPool->DefaultFxPools().size(), 6u);
  for (auto& [type, pool] : scene.fxPool->ShootFxPools()) {
    EXPECT_EQ(pool->CountAll(), 0);
    EXPECT_EQ(pool->maxSize(), player::FxPool::maxShootPoolSize);
  }
  for (auto& [type, pool] : scene.fxPool->DefaultFxPools()) {
    EXPECT_EQ(pool->CountAll(), 0);
    EXPECT_EQ(pool->maxSize(), player::FxPool::maxCommonFxPoolSize);
    // Idle common effects live under this container; the shoot pools are only checked for their
    // size limit.
    EXPECT_EQ(pool->container(), scene.container);
  }
  EXPECT_EQ(scene.container->children().size(), 0u);  // nothing is built before it is taken
}

TEST(FxPool, TakingAndReturningNeverGrowsPastThePeakInUse) {
  FxTestScene scene;
  // The pool is fetched once and used directly, so the counts below belong to this one type.
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(PooledFxType::EnemyDamageFx);
  ASSERT_NE(pool, nullptr);
  core::LogCapture log;

  // Three in use at a time, 10,000 rounds: the same three objects serve every round.
  std::vector<shared::IFx*> first;
  for (int round = 0; round < 10000; ++round) {
    std::vector<shared::IFx*> taken;
    for (int i = 0; i < 3; ++i) {
      shared::IFx* fx = pool->Get();
      ASSERT_NE(fx, nullptr);
      // Holds for newly built and for reused objects alike: Get must switch an object back on
      // after Release has hidden it.
      ASSERT_TRUE(fx->FxObject().activeInHierarchy());
      taken.push_back(fx);
    }
    if (round == 0) first = taken;
    for (auto* fx : taken) pool->Release(*fx);
    // CountAll includes idle objects, so after the releases it stays at 3, the peak in use, rather
    // than climbing by 3 each round.
    ASSERT_EQ(pool->CountAll(), 3);
  }
  // The order in which idle objects come back is not part of the rule, so both lists are sorted
  // and compared as sets of addresses.
  std::sort(first.begin(), first.end());
  std::vector<shared::IFx*> last;
  for (int i = 0; i < 3; ++i) last.push_back(pool->Get());
  std::sort(last.begin(), last.end());
  EXPECT_EQ(first, last);
  for (auto* fx : last) pool->Release(*fx);

  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_EQ(pool->CountInactive(), 3);
  // A frame passes before the children are counted, so an object destroyed along the way would be
  // missing from the count.
  scene.world.Frame(FxTestScene::kFrame);
  EXPECT_EQ(scene.container->children().size(), 3u);
  for (auto& child : scene.container->children()) EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(log.Errors(), 0);
}

// The limit applies to idle objects kept for reuse, not to objects in use. With a limit of N, N +
// 5 can be out at once; on return N are kept and the other 5 are destroyed.
TEST(FxPool, ReturnsBeyondTheLimitAreDestroyed) {
  FxTestScene scene;
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(PooledFxType::SplashExplosionFx);
  const int burst = player::FxPool::maxCommonFxPoolSize + 5;
  std::vector<shared::IFx*> taken;
  for (int i = 0; i < burst; ++i) taken.push_back(pool->Get());
  EXPECT_EQ(pool->CountActive(), burst);
  for (auto* fx : taken) pool->Release(*fx);
  EXPECT_EQ(pool->CountInactive(), player::FxPool::maxCommonFxPoolSize);
  // The surplus objects get a frame to leave the container before the children are counted.
  scene.world.Frame(FxTestScene::kFrame);
  EXPECT_EQ(static_cast<int>(scene.container->children().size()), player::FxPool::maxCommonFxPoolSize);
}

TEST(FxPool, ReturningTwiceOrAForeignEffectIsAnErrorAndChangesNothing) {
  FxTestScene scene;
  player::FxObjectPool* damage = scene.fxPool->DefaultFxPool(PooledFxType::EnemyDamageFx);
  player::FxObjectPool* burn = scene.fxPool->DefaultFxPool(PooledFxType::EnemyBurnFx);
  shared::IFx* fx = damage->Get();
  damage->Release(*fx);

  // Capturing starts after the valid release, so the error counts below belong to the two bad
  // returns alone.
  core::LogCapture log;
  damage->Release(*fx);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("returned twice"));
  // The effect is idle in the damage pool at this point; the burn pool must report it and must not
  // adopt it, or two pools would hand out the same object.
  burn->Release(*fx);
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_EQ(damage->CountInactive(), 1);
  EXPECT_EQ(burn->CountAll(), 0);
  // Still handed out once only.
  EXPECT_EQ(damage->Get(), fx);
  // Only one idle object exists, so the second Get has to build another. Had the double return
  // stored the object twice, both calls would give the same address.
  EXPECT_NE(damage->Get(), fx);
}

TEST(FxPool, AnEffectReturnedWhilePlayingIsResetOnReuse) {
  FxTestScene scene;
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(PooledFxType::EnemyBurnFx);
  auto& target = scene.world.CreateGameObject("Enemy");
  target.transform().SetPosition({5.f, 0.f, 5.f});

  shared::IFx* fx = pool->Get();
  // Moving the effect under the enemy lets the parent check after Release prove that the pool
  // takes it back into its container.
  fx->FxObject().transform().SetParent(&target.transform(), false);
  // The timer starts here, so the 0.5 s run below counts against it.
  fx->ReleaseToPoolOnFinish(*pool, scene.runner);
  anim::ParticleEffect& flames = MainEffect(*fx);
  scene.Run(0.5f);  // half of its play time
  ASSERT_GT(flames.particleCount(), 0);
  // Shows that the cycle is well under way; otherwise the zero cycle time after reuse would prove
  // nothing.
  ASSERT_GT(flames.cycleTime(), 0.3f);

  // Returned early (its enemy went away): hidden, back in the container, stopped, timer gone.
  pool->Release(*fx);
  EXPECT_FALSE(fx->FxObject().activeSelf());
  EXPECT_EQ(fx->FxObject().parent(), scene.container);
  EXPECT_EQ(flames.particleCount(), 0);
  EXPECT_FALSE(flames.IsEmitting());
  EXPECT_FALSE(static_cast<player::BaseFx*>(fx)->HasPendingFinish());

  // Reused: the same object starts a fresh cycle, and the old timer does not send it back.
  ASSERT_EQ(pool->Get(), fx);
  EXPECT_TRUE(fx->FxObject().activeInHierarchy());
  EXPECT_TRUE(flames.IsEmitting());
  EXPECT_FLOAT_EQ(flames.cycleTime(), 0.f);
  EXPECT_EQ(flames.particleCount(), 0);
  // 0.5 s before the return plus 0.8 s now makes 1.3 s since the timer was started, beyond the
  // play time of about 1 s. A timer that survived Release would have hidden the effect by now.
  scene.Run(0.8f);
  EXPECT_TRUE(fx->FxObject().activeSelf());
  EXPECT_EQ(pool->CountActive(), 1);
}

TEST(FxPool, TimedReturnHappensAfterThePlayTime) {
  FxTestScene scene;
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(PooledFxType::EnemyDamageFx);
  shared::IFx* fx = pool->Get();
  const float playTime = static_cast<player::BaseFx*>(fx)->playTime;
  fx->ReleaseToPoolOnFinish(*pool, scene.runner);
  // Run moves in whole frames and can overshoot by up to one frame, about 0.017 s, which still
  // leaves the effect short of its play time. The next 0.1 s carries it past the end.
  scene.Run(playTime - 0.05f);
  EXPECT_EQ(pool->CountActive(), 1);
  scene.Run(0.1f);
  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_EQ(pool->CountInactive(), 1);
  EXPECT_FALSE(fx->FxObject().activeSelf());
}

TEST(FxPool, PendingTimersOutliveTheirPoolSafely) {
  FxTestScene scene;
  shared::IFx* fx = scene.fxPool->Take(PooledFxType::EnemyDamageFx);
  fx->ReleaseToPoolOnFinish(*scene.fxPool->DefaultFxPool(PooledFxType::EnemyDamageFx), scene.runner);
  // scene.fxPool must not be used from here on; the test only looks at the effect object, which
  // the world still holds.
  scene.injector.reset();  // the context goes away before the effect ends
  scene.Run(1.f);
  // With its pool gone, the effect is neither hidden nor sent back when the time runs out.
  EXPECT_TRUE(fx->FxObject().activeSelf());
}

TEST(FxPool, EffectsDestroyedWithTheirParentLeaveThePool) {
  FxTestScene scene;
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(PooledFxType::EnemyDamageFx);
  auto& enemy = scene.world.CreateGameObject("Enemy");
  shared::IFx* fx = pool->Get();
  fx->FxObject().transform().SetParent(&enemy.transform());
  fx->ReleaseToPoolOnFinish(*pool, scene.runner);
  // The effect goes down with its parent while still counted as in use and with its timer pending,
  // without ever passing through Release.
  scene.world.Destroy(enemy);
  scene.Run(1.f);
  // The pool must forget the destroyed object by itself, or the next Get could hand out a dead
  // one.
  EXPECT_EQ(pool->CountAll(), 0);
  EXPECT_NE(pool->Get(), nullptr);
  EXPECT_EQ(pool->CountAll(), 1);
}

TEST(FxPool, ATemplateWithoutAnEffectGivesNothing) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps test runs going on at the same time from sharing or
  // deleting each other's files.
  const fs::path root = fs::temp_directory_path() / ("fx_pool_test_" + std::to_string(::getpid()));
  fs::create_directories(root / "Prefabs/Fx");
  // Valid JSON that loads as an object but carries no effect component, which is a different
  // failure from the absent file tried further down.
  std::ofstream(root / "Prefabs/Fx/EnemyDamageFx.json") << R"({"name": "NotAnEffect"})";
  {
    // The inner scope ends the scene before its content folder is removed.
    FxTestScene scene(root);
    core::LogCapture log;
    EXPECT_EQ(scene.fxPool->Take(PooledFxType::EnemyDamageFx), nullptr);
    EXPECT_TRUE(log.Contains("Template has no effect component"));
    EXPECT_EQ(scene.fxPool->Take(PooledFxType::EnemyBurnFx), nullptr);  // no file at all
    // A lower bound over both failed takes, so an extra message from the loader does not break the
    // test.
    EXPECT_GE(log.Errors(), 3);
    scene.world.Frame(FxTestScene::kFrame);
    // A template that loads but is rejected must not leave a half-built object behind in the
    // container.
    EXPECT_EQ(scene.container->children().size(), 0u);
  }
  fs::remove_all(root);
}
