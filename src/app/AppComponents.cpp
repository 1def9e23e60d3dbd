/*
 * Enters the app's own components, and the shared debugger, in the registry from which the content
 * loader creates components.
 */
#include "app/AppComponents.h"

#include "app/AvoidCollisionView.h"
#include "app/MainContextRoot.h"
#include "app/NoConnectionPopupView.h"
#include "app/OptionsRoot.h"
#include "app/PauseButtonView.h"
#include "app/PausePopupView.h"
#include "app/ProgressBar.h"
#include "app/SaveNoticeView.h"
#include "app/SceneLoader.h"
#include "app/TouchMarkerView.h"
#include "shared/Debugger.h"

namespace app {

// Call it before loading content that uses these types. A new component that documents name needs
// its own line here as well as its include.
void RegisterAppComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<MainContextRoot>();
  registry.Register<OptionsRoot>();
  registry.Register<shared::Debugger>();
  registry.Register<SceneLoader>();
  registry.Register<ProgressBar>();
  registry.Register<TouchMarkerView>();
  registry.Register<SaveNoticeView>();
  registry.Register<PausePopupView>();
  registry.Register<NoConnectionPopupView>();
  registry.Register<AvoidCollisionView>();
  registry.Register<PauseButtonView>();
}

}  // namespace app
