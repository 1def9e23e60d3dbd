/*
 * Hands the drone's view class to the content registry, so that content can create it.
 */
#include "player/ally/AllyComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/ally/MaksView.h"

namespace player {

void RegisterAllyComponents(platform::content::ComponentRegistry& registry) { registry.Register<MaksView>(); }

}  // namespace player
