#include "app/AppComponents.h"

#include "app/MainContextRoot.h"
#include "app/OptionsRoot.h"
#include "app/SaveNoticeView.h"
#include "app/ProgressBar.h"
#include "app/SceneLoader.h"
#include "app/TouchMarkerView.h"
#include "shared/Debugger.h"

namespace app {

void RegisterAppComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<MainContextRoot>();
  registry.Register<OptionsRoot>();
  registry.Register<shared::Debugger>();
  registry.Register<SceneLoader>();
  registry.Register<ProgressBar>();
  registry.Register<TouchMarkerView>();
  registry.Register<SaveNoticeView>();
}

}  // namespace app
