#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "player/fx/FxPool.h"
#include "player/soldier/PlayerCharacterTestScene.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/BulletMediator.h"
#include "player/weapons/BulletView.h"
#include "player/weapons/BulletsPool.h"
#include "player/weapons/SpawnBulletCommand.h"
#include "shared/EnumHelper.h"

namespace player::testing {
namespace {

namespace fs = std::filesystem;
using shared::WeaponType;

// The soldier's scene with the shipped weapons, bullets and effects added to its content and the
// bullet plumbing of the main context added to its context.
struct ArmedSoldierScene {
  ArmedSoldierScene() {
    const fs::path shipped = GAME_CONTENT_DIR;
    for (const char* folder : {"Weapons", "Prefabs/Weapons", "Prefabs/Bullets", "Prefabs/Fx"})
      fs::copy(shipped / folder, s.loader->root() / folder, fs::copy_options::recursive);
    s.commonOptions->BulletsContainer = &s.world.CreateGameObject("BulletsContainer");
    s.commonOptions->FxPoolContainer = &s.world.CreateGameObject("FxPoolContainer");
    auto& in = s.context->injector();
    in.Bind<BulletsPool>();
    in.Bind<FxPool>();
    in.BindSignal<shared::OnPlayerCampAttackedSignal>();
    s.context->commandBinder().Bind<shared::SpawnBulletSignal, SpawnBulletCommand>(platform::ioc::CommandKind::Pooled);
    s.context->mediationBinder().Bind<BulletView, BulletMediator>();
    pool = in.Get<BulletsPool>();
    pool->Init();
    in.Get<FxPool>()->Init();
  }

  // The shipped weapon of that type, the only one the soldier may carry, and selected.
  std::shared_ptr<data::WeaponInfo> Select(WeaponType type) {
    auto info = s.loader->LoadAsset<data::WeaponInfo>("Weapons/" + std::string(shared::EnumHelper::Name(type)));
    EXPECT_NE(info, nullptr);
    s.playerOptions->Weapons = {info};
    s.Save().SelectedWeaponId = info->Id;
    return info;
  }

  PlayerCharacterTestScene s;
  BulletsPool* pool = nullptr;
};

// Whatever weapon is selected, the soldier holds its own gun model in his hand, sized his range
// sphere from it and, once an enemy stands in front of him, hurts it through that weapon.
TEST(WeaponSoldier, TheSoldierFiresTheSelectedWeapon) {
  for (WeaponType type :
       {WeaponType::Assault, WeaponType::GrenadeGun, WeaponType::Shotgun, WeaponType::Pistol, WeaponType::MachineGun,
        WeaponType::BMG, WeaponType::Minigun, WeaponType::TeslaGun, WeaponType::Firethrower}) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    platform::core::LogCapture log;
    ArmedSoldierScene a;
    auto info = a.Select(type);
    PlayerCharacterView& soldier = a.s.SpawnSoldier();
    auto* weapon = dynamic_cast<BaseWeapon*>(soldier.CurrentWeapon());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Info(), info.get());
    EXPECT_EQ(weapon->WeaponObject().name, shared::EnumHelper::Name(type));
    EXPECT_EQ(weapon->WeaponObject().transform().parent(), &soldier.weaponParentTransforms.front()->transform());
    EXPECT_FALSE(soldier.defaultWeaponObject->activeSelf());
    EXPECT_FLOAT_EQ(soldier.attackRangeCollider->radius(), weapon->GetAttackRange(0));

    FakeEnemy& enemy = a.s.AddEnemy({0, 0, 3});
    a.s.gameModel->AttackingEnemies().push_back(&enemy);
    a.s.Frames(100);
    EXPECT_GT(enemy.hits, 0);
    const bool firesBullets = type != WeaponType::Firethrower;
    EXPECT_EQ(a.pool->Pool(info->BulletType)->CountAll() > 0, firesBullets);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
}

}  // namespace
}  // namespace player::testing
