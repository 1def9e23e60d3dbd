/*
 * Adds each component type to the registry passed in and keeps no state; another type needs its
 * own Register line here.
 */
#include "platform/anim/RegisterAnimComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TrailLine.h"
#include "platform/content/ComponentRegistry.h"

namespace platform::anim {

void RegisterAnimComponents(content::ComponentRegistry& registry) {
  registry.Register<Animator>();
  registry.Register<ParticleEffect>();
  registry.Register<TrailLine>();
}

}  // namespace platform::anim
