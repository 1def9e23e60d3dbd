/*
 * Resets an effect on release, which also cancels its pending timed end.
 */
#include "player/fx/FxObjectPool.h"

#include "shared/IFx.h"

namespace player {

platform::core::GameObject& FxPoolTraits::ObjectOf(shared::IFx& fx) { return fx.FxObject(); }
void FxPoolTraits::OnRelease(shared::IFx& fx) { fx.Reset(); }

}  // namespace player
