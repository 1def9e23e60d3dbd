/*
 * Adds the two view types to the caller's registry, which must happen before content that uses
 * them is created.
 */
#include "progression/ProgressionComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "progression/PlayerXpBarView.h"
#include "progression/XpTextView.h"

namespace progression {

void RegisterProgressionComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerXpBarView>();
  registry.Register<XpTextView>();
}

}  // namespace progression
