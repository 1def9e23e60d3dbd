/*
 * Adds Rigidbody, the three collider shapes and Ragdoll to the registry passed in, one template
 * call per type, so a new component type needs its own line here.
 */
#include "platform/physics/RegisterPhysicsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::physics {

void RegisterPhysicsComponents(content::ComponentRegistry& registry) {
  registry.Register<Rigidbody>();
  registry.Register<SphereCollider>();
  registry.Register<BoxCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<Ragdoll>();
}

}  // namespace platform::physics
