// Registers the animation components (Animator, ParticleEffect, TrailLine) so content files
// can create them by class name; called once by the game's start-up and by tests.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::anim {

void RegisterAnimComponents(content::ComponentRegistry& registry);

}  // namespace platform::anim
