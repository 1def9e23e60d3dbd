// The popups of the game: each a small scene of its own, loaded on top of the main scene,
// shown one at a time in the order asked for, and unloaded when it closes. Every subsystem
// that opens a popup reaches the views manager (app/) through this.
#pragma once

#include <any>

#include "shared/SharedEnums.h"

namespace platform::core {
class GameObject;
}

namespace shared {

class IViewsManager {
 public:
  virtual ~IViewsManager() = default;

  // Shows the popup now when none is queued, else queues it behind the others.
  virtual void ShowDialogPopup(SceneViewType viewType, std::any sceneParameters = {}) = 0;
  // Loads the popup's scene without showing it, so that a later show is quick.
  virtual void PreloadDialogPopup(SceneViewType viewType) = 0;
  // Unloads the shown popup whose scene holds the object (then the next queued one shows).
  virtual void RemoveDialogPopup(const platform::core::GameObject& popupChild) = 0;
  // The same for the first shown popup of the type. Nothing happens when none is shown.
  virtual void RemoveDialogPopup(SceneViewType viewType) = 0;
  // True while any popup is queued or on screen.
  virtual bool HasDialogPopups() const = 0;
};

}  // namespace shared
