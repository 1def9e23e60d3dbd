/*
 * Passes the two tutorial view types to the caller's registry, one call per type, and keeps no
 * state of its own.
 */
#include "tutorials/TutorialsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "tutorials/BasicTutorialEffectView.h"
#include "tutorials/UpgradeTutorialEffectView.h"

namespace tutorials {

void RegisterTutorialsComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<BasicTutorialEffectView>();
  registry.Register<UpgradeTutorialEffectView>();
}

}  // namespace tutorials
