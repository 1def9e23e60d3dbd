// A tiny scene for the towers: a context mediating the two tower views, the enemy-death and
// bullet signals (each bullet request is recorded instead of flown), fake enemies, and the
// content loader with the tower templates' components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "data/EnemyOptions.h"
#include "platform/spline/SplinePath.h"
#include "player/towers/FlameTowerMediator.h"
#include "player/towers/FlameTowerView.h"
#include "player/towers/TowerMediator.h"
#include "player/towers/TowerView.h"
#include "player/weapons/BulletTestScene.h"
#include "support/TestContext.h"

namespace player::testing {

struct TowerTestScene {
  static constexpr float kFrame = 1.f / 60.f;

  TowerTestScene() : registry(app::GameComponentRegistry()), loader(world, registry, GAME_CONTENT_DIR) {
    platform::core::Log::SetQuiet(true);
    physics.Install(world);
    world.SetFacility(&views);
    world.SetFacility(&loader);
    // The road runs along +X, 10 m north of the origin.
    auto& road = world.CreateGameObject("EnemyPath");
    road.AddComponent<platform::spline::SplinePath>()->SetPoints({{-50, 0, 10}, {0, 0, 10}, {50, 0, 10}});
    auto& optionsObject = world.CreateGameObject("EnemyOptions");
    enemyOptions = optionsObject.AddComponent<data::EnemyOptions>();
    enemyOptions->EnemyPath = &road;
    context = std::make_unique<test_support::TestContext>(
        views,
        [this](platform::ioc::Injector& in, platform::ioc::MediationBinder& mediation, platform::ioc::CommandBinder&) {
          in.BindValue(&loader);
          in.Bind<shared::PrefabsManager>();
          in.BindValue<data::EnemyOptions>(enemyOptions);
          in.BindSignal<shared::EnemyDeadSignal>();
          in.BindSignal<shared::SpawnBulletSignal>();
          mediation.Bind<TowerView, TowerMediator>();
          mediation.Bind<FlameTowerView, FlameTowerMediator>();
        });
    EXPECT_TRUE(context->Start());
    context->injector().Get<shared::SpawnBulletSignal>()->AddListener(
        [this](shared::SpawnBulletModel* m) { shots.push_back(*m); });
  }

  ~TowerTestScene() {
    context.reset();
    world.SetFacility<platform::content::ContentLoader>(nullptr);
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    physics.Uninstall();
    platform::core::Log::SetQuiet(false);
  }

  // A tower built in code: root, gun (facing +Z) 1 m up, fire point ahead of the gun. The
  // view is added last so that the context mediates it with its fields set.
  template <class V>
  V& MakeTower(glm::vec3 at = {0, 0, 0}) {
    auto& root = world.CreateGameObject("Tower");
    root.transform().SetPosition(at);
    auto& gun = world.CreateGameObject("Gun");
    gun.transform().SetParent(&root.transform(), false);
    gun.transform().SetLocalPosition({0, 1, 0});
    auto& fire = world.CreateGameObject("FirePoint");
    fire.transform().SetParent(&gun.transform(), false);
    fire.transform().SetLocalPosition({0, 0, 1});
    root.SetActive(false);
    V* view = root.AddComponent<V>();
    view->gun = &gun;
    view->firePoint = &fire;
    view->bulletPrefab = shared::BulletType::CannonBullet_1;
    view->shootFx = shared::ShootFxType::CannonShootFx_1;
    root.SetActive(true);
    return *view;
  }

  // A fake enemy near the road, not marching (so the closest-enemy rule applies).
  TestEnemy& AddEnemy(glm::vec3 position) {
    auto& o = world.CreateGameObject("Enemy" + std::to_string(enemyCount++));
    o.tag = "Enemy";
    o.transform().SetPosition(position);
    auto* enemy = o.AddComponent<TestEnemy>();
    enemy->attackingCamp = false;
    return *enemy;
  }

  void KillEnemy(TestEnemy& e) {
    e.dead = true;
    context->injector().Get<shared::EnemyDeadSignal>()->Dispatch(&e);
  }

  void Frame() { world.Frame(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Past the growing-in, so that the tower acts.
  void RunUntilShown(BaseTowerView& tower) {
    for (int i = 0; i < 600 && !tower.IsShown(); ++i) Frame();
  }

  platform::core::World world;
  platform::physics::PhysicsWorld physics;
  platform::ioc::ViewRegistry views;
  platform::content::ComponentRegistry registry;
  platform::content::ContentLoader loader;
  data::EnemyOptions* enemyOptions = nullptr;
  std::unique_ptr<test_support::TestContext> context;
  std::vector<shared::SpawnBulletModel> shots;
  int enemyCount = 0;
};

}  // namespace player::testing
