/*
 * Carries out one shot request: takes a bullet from its pool, places it at the fire position, sets
 * up a muzzle effect and launches the bullet. The bullet is required, and without one nothing more
 * happens; the effect is optional, and the shot goes ahead without it.
 */
#include "player/SpawnBulletCommand.h"

#include "app/Debugger.h"
#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "player/BulletsPool.h"
#include "player/FxObjectPool.h"
#include "player/FxPool.h"
#include "player/IBullet.h"
#include "player/IFx.h"
#include "player/SpawnBulletModel.h"

namespace player {

void SpawnBulletCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(bulletsPool);
  in(fxPool);
  in(commonOptions);
}

void SpawnBulletCommand::Execute() {
  if (!Data || !bulletsPool) return;
  if (!Data->FirePosition) {
    app::Debugger::LogError("SpawnBulletCommand -> Bullet request without a fire position");
    return;
  }
  platform::core::Transform& firePosition = *Data->FirePosition;
  IBullet* bullet = bulletsPool->Take(Data->BulletPrefab);
  if (!bullet) return;
  bullet->BulletObject().transform().SetPosition(firePosition.position());
  bullet->SetSourceType(Data->SourceType);

  FxObjectPool* muzzlePool = fxPool ? fxPool->ShootFxPool(Data->FxPrefab) : nullptr;
  IFx* fx = muzzlePool ? muzzlePool->Get() : nullptr;
  if (fx) {
    platform::core::Transform& t = fx->FxObject().transform();
    t.SetPosition(firePosition.position());
    t.SetForward(firePosition.forward());
    platform::core::GameObject* container = commonOptions ? commonOptions->BulletsContainer : nullptr;
    // Passing true keeps the world placement, so the position and direction just set survive the
    // change of parent.
    t.SetParent(container ? &container->transform() : nullptr, true);
  }

  // A negative value means no custom damage was given; 0 is a real value and is passed on.
  if (Data->CustomDamage >= 0.f) bullet->SetCustomDamage(Data->CustomDamage);
  if (Data->TargetEnemy)
    bullet->ShootToTarget(Data->TargetEnemy);
  else
    bullet->ShootToDirection(firePosition.forward());

  // A non-null fx came from muzzlePool, so the pool is non-null here as well.
  if (fx) fx->ReleaseToPoolOnFinish(*muzzlePool);
}

}  // namespace player
