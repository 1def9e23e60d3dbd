/*
 * Hands the upgrade interface's component types to the registry it is given, one Register call per
 * type, and keeps no state. PlayerUpgradeStatsPanel and WeaponStatPanel are in the list,
 * UpgradeStatsPanel itself is not, and neither is the button's mediator.
 */
#include "progression/UpgradeComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "progression/NewWeaponPopupView.h"
#include "progression/PlayerCharacterUI.h"
#include "progression/PlayerUpgradePopupView.h"
#include "progression/PlayerUpgradeStatsPanel.h"
#include "progression/UpgradePlayerButtonView.h"
#include "progression/WeaponInfoPanel.h"
#include "progression/WeaponStatPanel.h"

namespace progression {

void RegisterUpgradeComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<UpgradePlayerButtonView>();
  registry.Register<PlayerUpgradePopupView>();
  registry.Register<NewWeaponPopupView>();
  registry.Register<PlayerUpgradeStatsPanel>();
  registry.Register<WeaponInfoPanel>();
  registry.Register<WeaponStatPanel>();
  registry.Register<PlayerCharacterUI>();
}

}  // namespace progression
