/*
 * Makes the win and lose popup views known to the registry passed in, along with the two effect
 * views, and keeps no state of its own.
 */
#include "campaign/StateEndComponents.h"

#include "campaign/StateLoseEffectView.h"
#include "campaign/StateLosePopupView.h"
#include "campaign/StateWinEffectView.h"
#include "campaign/StateWinPopupView.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterStateEndComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<StateWinEffectView>();
  registry.Register<StateLoseEffectView>();
  registry.Register<StateWinPopupView>();
  registry.Register<StateLosePopupView>();
}

}  // namespace campaign
