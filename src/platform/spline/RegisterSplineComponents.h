// Registers the spline components (SplinePath, SplineFollower) so content files can create
// them by class name; called once by the game's start-up and by tests that load content.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::spline {

void RegisterSplineComponents(content::ComponentRegistry& registry);

}  // namespace platform::spline
