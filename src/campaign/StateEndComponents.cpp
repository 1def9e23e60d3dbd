#include "campaign/StateEndComponents.h"

#include "campaign/StateLoseEffectView.h"
#include "campaign/StateWinEffectView.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterStateEndComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<StateWinEffectView>();
  registry.Register<StateLoseEffectView>();
}

}  // namespace campaign
