// Registers the components of the application core with the content registry.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace app {

void RegisterAppComponents(platform::content::ComponentRegistry& registry);

}  // namespace app
