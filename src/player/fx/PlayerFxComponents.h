// Registers the effect components of this folder (BaseFx, EarnCoinFx, ShootFx,
// SelfDestroyingFx) so that content templates can create them by class name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace player {

void RegisterPlayerFxComponents(platform::content::ComponentRegistry& registry);

}  // namespace player
