/*
 * Makes the option-record types known to the content registry, with one template call per type.
 * The registry is only borrowed for the call. A further option type needs both its include and its
 * own Register line here.
 */
#include "data/DataComponents.h"

#include "data/ButtonOptions.h"
#include "data/CommonOptions.h"
#include "data/EnemyOptions.h"
#include "data/OptimizationOptions.h"
#include "data/PlayerOptions.h"
#include "data/RemoteConfigOptions.h"
#include "data/SoundsOptions.h"
#include "data/StatesOptions.h"

namespace data {

void RegisterDataComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<CommonOptions>();
  registry.Register<EnemyOptions>();
  registry.Register<OptimizationOptions>();
  registry.Register<PlayerOptions>();
  registry.Register<RemoteConfigOptions>();
  registry.Register<SoundsOptions>();
  registry.Register<StatesOptions>();
  registry.Register<ButtonOptions>();
}

}  // namespace data
