/*
 * Supplies the pool's effect-specific steps: finding an effect's object and resetting a returned
 * effect.
 */
#include "player/FxObjectPool.h"

#include "player/IFx.h"

namespace player {

platform::core::GameObject& FxPoolTraits::ObjectOf(IFx& fx) { return fx.FxObject(); }
void FxPoolTraits::OnRelease(IFx& fx) { fx.Reset(); }

}  // namespace player
