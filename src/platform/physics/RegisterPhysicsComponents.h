// Registers the component types of the physics library (Rigidbody, the colliders, Ragdoll)
// with the content registry, so that scenes and templates can create them by name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::physics {

void RegisterPhysicsComponents(content::ComponentRegistry& registry);

}  // namespace platform::physics
