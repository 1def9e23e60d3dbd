/*
 * Carries out one shot request, from checking it to launching the bullet. A missing fire position
 * or bullet ends the request, while a missing muzzle effect only leaves the flash out. Position,
 * source type and damage are set before the launch, so the bullet starts with its final values.
 */
#include "player/weapons/SpawnBulletCommand.h"

#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "player/fx/FxObjectPool.h"
#include "player/fx/FxPool.h"
#include "player/weapons/BulletsPool.h"
#include "player/weapons/IBullet.h"
#include "shared/Debugger.h"
#include "shared/IFx.h"
#include "shared/SpawnBulletModel.h"

namespace player {

void SpawnBulletCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(bulletsPool);
  in(fxPool);
  in(commonOptions);
  in(routineRunner);
}

void SpawnBulletCommand::Execute() {
  if (!Data) return;
  if (!Data->FirePosition) {
    shared::Debugger::LogError("SpawnBulletCommand -> Bullet request without a fire position");
    return;
  }
  platform::core::Transform& firePosition = *Data->FirePosition;
  IBullet* bullet = bulletsPool->Take(Data->BulletPrefab);
  if (!bullet) return;
  bullet->BulletObject().transform().SetPosition(firePosition.position());
  bullet->SetSourceType(Data->SourceType);

  FxObjectPool* muzzlePool = fxPool->ShootFxPool(Data->FxPrefab);
  shared::IFx* fx = muzzlePool ? muzzlePool->Get() : nullptr;
  if (fx) {
    platform::core::Transform& t = fx->FxObject().transform();
    t.SetPosition(firePosition.position());
    t.SetForward(firePosition.forward());
    platform::core::GameObject* container = commonOptions->BulletsContainer;
    // The flash hangs under the bullets container, or under nothing, rather than under the fire
    // point, so it does not follow the gun.
    t.SetParent(container ? &container->transform() : nullptr, true);
  }

  // A negative value means no override; 0 is a real override and is passed on.
  if (Data->CustomDamage >= 0.f) bullet->SetCustomDamage(Data->CustomDamage);
  if (Data->TargetEnemy)
    bullet->ShootToTarget(Data->TargetEnemy);
  else
    bullet->ShootToDirection(firePosition.forward());

  if (fx) fx->ReleaseToPoolOnFinish(*muzzlePool, *routineRunner);
}

}  // namespace player
