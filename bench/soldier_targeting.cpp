// Cost of the soldier's per-step combat rules in a crowded fight: the shared target choice
// over the enemies in range and one bounded aiming turn with the aimed test.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "campaign/EnemiesHelper.h"
#include "campaign/IEnemy.h"
#include "platform/core/World.h"
#include "player/soldier/Aiming.h"

namespace {

class BenchEnemy : public platform::core::Component, public campaign::IEnemy {
 public:
  bool camp = false;
  double spline = 0;
  bool IsDead() const override { return false; }
  bool IsAttacking() const override { return true; }
  bool IsAttackingCamp() const override { return camp; }
  bool IsInited() const override { return true; }
  bool IsInvisible() const override { return false; }
  platform::core::Transform& EnemyTransform() const override { return transform(); }
  double SplinePosition() const override { return spline; }
  void SetAsAttacker() override {}
  void AttackPlayer() override {}
  void StartFollowPlayer(platform::core::Transform&) override {}
  void StartAttackCamp(const glm::vec3&, float, float, bool) override {}
  void StartProtectFlag(const glm::vec3&) override {}
  void ApplyDamage(float, platform::core::Transform*, shared::DamageSourceType) override {}
  void ApplyEffect(shared::DamageEffectType, float, float) override {}
  void ProcessPlayerBaseReached() override {}
  void InitFromFakeEnemy(campaign::FakeEnemy&) override {}
  void Reset() override {}
};

void BM_TargetChoice(benchmark::State& state) {
  platform::core::World world;
  auto& shooter = world.CreateGameObject("Shooter");
  std::vector<campaign::IEnemy*> enemies;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto& o = world.CreateGameObject("Enemy");
    o.transform().SetPosition({static_cast<float>(i % 7), 0.f, static_cast<float>(i / 7)});
    auto* e = o.AddComponent<BenchEnemy>();
    // Half march on the camp, so both passes of the rule run when no guard is near.
    e->camp = (i % 2) == 0;
    e->spline = i * 0.01;
    enemies.push_back(e);
  }
  glm::vec3 forward{0, 0, 1};
  for (auto _ : state) {
    campaign::IEnemy* target = campaign::EnemiesHelper::GetClosestEnemyToAttack(enemies, shooter.transform());
    const glm::vec3 look =
        player::Aiming::LevelLookDirection(shooter.transform().position(), target->EnemyTransform().position(), 0.f);
    forward = player::Aiming::TurnTowards(forward, look, 0.04f);
    benchmark::DoNotOptimize(player::Aiming::IsAimed(forward, look));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TargetChoice)->Arg(10)->Arg(40);

}  // namespace
