#include "tutorials/TutorialsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "tutorials/BasicTutorialEffectView.h"

namespace tutorials {

void RegisterTutorialsComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<BasicTutorialEffectView>();
}

}  // namespace tutorials
