// Registers every component type of the engine and the game with the content registry: what
// the shipped content may name. The game run and tests that load real templates use it.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace app {

void RegisterGameComponents(platform::content::ComponentRegistry& registry);
// A registry with all of them (scenes built in tests from the real templates).
platform::content::ComponentRegistry GameComponentRegistry();

}  // namespace app
