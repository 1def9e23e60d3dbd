/*
 * Makes three component types known to the registry passed in and keeps no state; a further type
 * needs its own Register call here.
 */
#include "campaign/StateComponents.h"

#include "campaign/HintDirectionArrowView.h"
#include "campaign/StateFlag.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterStateComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<StateFlag>();
  registry.Register<TriggerEventsSender>();
  registry.Register<HintDirectionArrowView>();
}

}  // namespace campaign
