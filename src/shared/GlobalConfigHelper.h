// Values that outlive main-scene reloads: the scene active before the current main scene
// started, and whether a banner ad has been loaded.
#pragma once

#include <string>

namespace shared {

struct GlobalConfigHelper {
  static std::string PreviousSceneName;
  static bool IsBannerLoaded;
};

}  // namespace shared
