// Registers the option-record components of this folder with the content registry.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace data {

void RegisterDataComponents(platform::content::ComponentRegistry& registry);

}  // namespace data
