/*
 * Checks the shipped effect content against the code that plays it, using the default content
 * folder that FxTestScene opens when given no other root. One test walks the pooled types and the
 * one-off explosion under a single log capture; the other steers the EarnCoinFx animator through
 * Play and Stop, with world frames run so that the animator can change state.
 */
#include <gtest/gtest.h>

#include <string>

#include "FxTestScene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/core/Log.h"
#include "player/fx/BaseFx.h"
#include "player/fx/EarnCoinFx.h"
#include "shared/EnumHelper.h"

using namespace platform;
using player::testing::FxTestScene;
using shared::PooledFxType;

// Every pooled effect template, and the one-off explosion, builds cleanly from the shipped
// content and shows particles when it is taken.
TEST(FxTemplates, LoadFromTheContentFolderAndPlay) {
  // Written out by hand: a new pooled type is covered only once it is added here.
  const PooledFxType types[] = {PooledFxType::EarnCoinFx,        PooledFxType::EnemyDamageFx,
                                PooledFxType::EnemyBurnFx,       PooledFxType::EnemySlowingFx,
                                PooledFxType::SplashExplosionFx, PooledFxType::EnemyHitExplosionFx};
  FxTestScene scene;
  core::LogCapture log;
  for (PooledFxType type : types) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    shared::IFx* fx = scene.fxPool->Take(type);
    ASSERT_NE(fx, nullptr);
    // The authored object name has to equal the enum name, so renaming either one alone fails
    // here.
    EXPECT_EQ(fx->FxObject().name, shared::EnumHelper::Name(type));
    EXPECT_EQ(fx->FxObject().parent(), scene.container);
    auto* base = dynamic_cast<player::BaseFx*>(fx);
    ASSERT_NE(base, nullptr);
    EXPECT_GT(base->playTime, 0.f);
    // Effects not driven by a main particle system skip this check, but they still have to show
    // particles below.
    if (base->isParticleFx) {
      ASSERT_NE(base->mainParticleSystem, nullptr);
      EXPECT_NE(&base->mainParticleSystem->gameObject(), &fx->FxObject());  // a child, as authored
    }
    scene.Run(0.1f);
    // Summed over the whole hierarchy, so it is enough that one of the effect's systems has
    // emitted within 0.1 s.
    int particles = 0;
    for (auto* effect : fx->FxObject().GetComponentsInChildren<anim::ParticleEffect>())
      particles += effect->particleCount();
    EXPECT_GT(particles, 0);
  }
  // The explosion is not pooled, so it is built straight from its prefab path.
  core::GameObject* explosion = scene.loader.Instantiate(shared::PrefabsManager::PathOf(shared::Prefabs::ExplosionFx));
  ASSERT_NE(explosion, nullptr);
  EXPECT_NE(explosion->GetComponent<shared::IFx>(), nullptr);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST(FxTemplates, EarnCoinFxPlaysItsScoreAnimation) {
  FxTestScene scene;
  auto* fx = dynamic_cast<player::EarnCoinFx*>(scene.fxPool->Take(PooledFxType::EarnCoinFx));
  ASSERT_NE(fx, nullptr);
  ASSERT_NE(fx->animator, nullptr);
  scene.world.Frame(FxTestScene::kFrame);
  // Rules out that the template starts in this state by itself, so the check after Play really
  // shows the effect of Play.
  EXPECT_FALSE(fx->animator->GetCurrentStateInfo().IsName("Score"));
  fx->Play();
  scene.world.Frame(FxTestScene::kFrame);
  EXPECT_TRUE(fx->animator->GetCurrentStateInfo().IsName("Score"));
  fx->Stop();  // leaves the animation running
  EXPECT_TRUE(fx->animator->GetCurrentStateInfo().IsName("Score"));
}
