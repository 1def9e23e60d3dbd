// Values of one run of the application that outlive main-scene reloads: the scene active
// before the current main scene started, and whether a banner ad has been loaded.
// GameApplication owns the run's one (a world facility, which the loading scene reads) and the
// main context binds it as a value, so two games in one process never share it.
#pragma once

#include <string>

namespace shared {

struct GlobalConfigHelper {
  std::string PreviousSceneName;
  bool IsBannerLoaded = false;
};

}  // namespace shared
