/*
 * The body is empty, so calling this leaves the registry unchanged.
 */
#include "platform/input/RegisterInputComponents.h"

#include "platform/content/ComponentRegistry.h"

namespace platform::input {

void RegisterInputComponents(content::ComponentRegistry&) {}

}  // namespace platform::input
