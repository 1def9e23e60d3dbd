/*
 * A run starts with an empty scene name and no banner loaded.
 */
#include "shared/GlobalConfigHelper.h"

namespace shared {

std::string GlobalConfigHelper::PreviousSceneName;
bool GlobalConfigHelper::IsBannerLoaded = false;

}  // namespace shared
