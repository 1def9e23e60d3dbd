// Registers the spline components (SplinePath, SplineFollower) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::spline {

void RegisterSplineComponents(content::ComponentRegistry& registry);

}  // namespace platform::spline
