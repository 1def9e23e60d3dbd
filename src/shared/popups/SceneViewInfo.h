// One popup on its way through the views manager: which popup, the scene it was loaded as
// (none until then), what its mediator is handed, and whether it shows when its load ends.
#pragma once

#include <any>

#include "shared/SharedEnums.h"

namespace platform::core {
class Scene;
}

namespace shared {

struct SceneViewInfo {
  SceneViewType Type = SceneViewType::PausePopup;
  platform::core::Scene* Scene = nullptr;
  // The popup's argument (the won state for the win popup, nothing for most).
  std::any Parameters;
  bool ActivateOnLoaded = true;
};

}  // namespace shared
