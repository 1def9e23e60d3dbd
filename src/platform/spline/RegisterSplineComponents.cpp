/*
 * Hands the path and follower types to the registry it is given; it keeps no state of its own.
 */
#include "platform/spline/RegisterSplineComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

namespace platform::spline {

void RegisterSplineComponents(content::ComponentRegistry& registry) {
  registry.Register<SplinePath>();
  registry.Register<SplineFollower>();
}

}  // namespace platform::spline
