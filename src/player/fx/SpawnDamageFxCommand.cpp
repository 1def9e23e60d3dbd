/*
 * Takes an effect from the pool of the requested type, attaches it to the damaged object and
 * starts its timed return. The return is requested last because ReleaseToPoolOnFinish sets no
 * timer unless the effect is active in its new hierarchy.
 */
#include "player/fx/SpawnDamageFxCommand.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "player/fx/FxPool.h"
#include "shared/Debugger.h"
#include "shared/IFx.h"
#include "shared/SpawnDamageFxModel.h"

namespace player {

void SpawnDamageFxCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(fxPool);
  in(routineRunner);
}

void SpawnDamageFxCommand::Execute() {
  if (!Data) return;
  if (!Data->DamagedObject || !Data->DamagePosition) {
    shared::Debugger::LogError("SpawnDamageFxCommand -> Damage effect without a damaged object or a damage position");
    return;
  }
  FxObjectPool* pool = fxPool->DefaultFxPool(Data->FxType);
  shared::IFx* fx = pool ? pool->Get() : nullptr;
  if (!fx) return;

  platform::core::Transform& t = fx->FxObject().transform();
  platform::core::Transform& damaged = *Data->DamagedObject;
  t.SetParent(&damaged, true);
  // Set after the reparenting, so the local scale is 1 under the new parent whatever the pooled
  // copy had before.
  t.SetLocalScale({1.f, 1.f, 1.f});
  const float r = damaged.gameObject().world().random().Range(0.f, Data->HitRadius);
  // With r = 0.5 and a forward of (0, 0, 1), the effect lands 0.5 below the object's position on
  // the z axis.
  t.SetPosition(damaged.position() - Data->DamagePosition->forward() * r);
  fx->ReleaseToPoolOnFinish(*pool, *routineRunner);
}

}  // namespace player
