// Registers the animation components (Animator, ParticleEffect, TrailLine) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::anim {

void RegisterAnimComponents(content::ComponentRegistry& registry);

}  // namespace platform::anim
